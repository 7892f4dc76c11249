/*
 * Turns a JSON text into a value. Input that is not a text raises an exception; a bad text takes
 * one shared failure path that logs, fills the error if the caller wants one, and returns null.
 * Nesting is checked first, then the syntax, then the kind of top-level value.
 */
#include "NSJSONSerialization.h"

#include "JSONNesting.h"
#include "NSException.h"
#include "NSLog.h"

namespace {
constexpr long kNSPropertyListReadCorruptError = 3840;

nlohmann::json fail(const std::string& reason, std::shared_ptr<NSError>* error) {
    NSLog("NSJSONSerialization: %@", reason);
    if (error) *error = NSError::errorWithDomain_code_description("NSCocoaErrorDomain", kNSPropertyListReadCorruptError, reason);
    return nullptr;
}

[[noreturn]] void raiseNotAText(const nlohmann::json& data) {
    const std::string reason = std::string("the JSON reader takes a text, not ") + data.type_name();
    NSException::exceptionWithName_reason_userInfo(NSInvalidArgumentException, reason, {{"NSDebugDescription", reason}})
        ->raise();
}
}  // namespace

nlohmann::json NSJSONSerialization::JSONObjectWithData_options_error(const nlohmann::json& data, unsigned long options,
                                                                     std::shared_ptr<NSError>* error) {
    if (!data.is_string()) raiseNotAText(data);
    const std::string& text = data.get_ref<const std::string&>();
    // Measured on the raw text, so one that nests too deep is turned away before any value is
    // built.
    if (JSONTextNestsTooDeep(text))
        return fail("the JSON text nests deeper than " + std::to_string(kJSONDeepestNesting) + " levels", error);
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& failure) {
        // The reader's own words, not the library's: those quote the text, which may be anything.
        return fail("the text is not valid JSON (at byte " + std::to_string(failure.byte) + ")", error);
    } catch (const nlohmann::json::out_of_range&) {
        return fail("the text is not valid JSON (a number beyond a double's range)", error);
    }
    // With options 0 the text 12 fails here; with fragments allowed it comes back as 12. A
    // fragment null then also returns null, and the untouched error tells it from a failure.
    if (!(options & NSJSONReadingAllowFragments) && !value.is_object() && !value.is_array())
        return fail("the JSON text's top level is neither an object nor a list", error);
    return value;
}
