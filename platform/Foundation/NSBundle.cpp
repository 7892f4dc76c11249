/*
 * Reads a bundle's Info.plist into JSON through libplist and keeps one bundle object per path.
 * infoDictionary() loads the file on first use; jsonOf() then walks the plist tree, recursing
 * through objectOf() and arrayOf() and leaving the leaves to scalarOf(). A file that is missing,
 * empty or unparsable, or whose root is no dictionary, leaves the info an empty object.
 */
#include "NSBundle.h"

#include <plist/plist.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>

#include "Foundation/DeviceSettings.h"

namespace {
nlohmann::json jsonOf(plist_t node);

// Property lists count time from 2001-01-01, the Unix clock from 1970.
constexpr std::time_t kSecondsFrom1970To2001 = 978307200;

std::string isoDateOf(plist_t node) {
    int32_t seconds = 0;
    int32_t microseconds = 0;
    plist_get_date_val(node, &seconds, &microseconds);
    // Zero seconds gives 978307200, written as 2001-01-01T00:00:00Z; the microseconds are dropped.
    const std::time_t unixTime = kSecondsFrom1970To2001 + seconds;
    std::tm parts{};
    gmtime_r(&unixTime, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string base64Of(plist_t node) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    uint64_t length = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(plist_get_data_ptr(node, &length));
    std::string out;
    for (uint64_t i = 0; i < length; i += 3) {
        // Three bytes make four characters, and a short last group is padded. The single byte 0x4D
        // gives the chunk 0x4D0000, whose top two sextets are 19 and 16: "TQ==".
        const uint64_t left = length - i;
        const uint32_t chunk = (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::string stringOf(plist_t node) {
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    // The explicit length keeps embedded zero bytes; a null pointer must not reach the std::string
    // constructor.
    return text ? std::string(text, length) : std::string();
}

nlohmann::json objectOf(plist_t dictionary) {
    nlohmann::json object = nlohmann::json::object();
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(dictionary, &iterator);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dictionary, iterator, &key, &value);
        // A null value marks the end of the dictionary. Each key is a copy the caller frees, while
        // the value still belongs to the dictionary.
        if (!value) break;
        if (key) object[key] = jsonOf(value);
        std::free(key);
    }
    std::free(iterator);
    return object;
}

nlohmann::json arrayOf(plist_t array) {
    nlohmann::json items = nlohmann::json::array();
    const uint32_t count = plist_array_get_size(array);
    for (uint32_t i = 0; i < count; ++i) items.push_back(jsonOf(plist_array_get_item(array, i)));
    return items;
}

nlohmann::json scalarOf(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return value != 0;
        }
        case PLIST_UINT: {
            // libplist 2.2 keeps a negative <integer> as its two's complement.
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            // 18446744073709551615 thus reads as -1; an integer from 2^63 up comes out negative.
            return static_cast<int64_t>(value);
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return value;
        }
        case PLIST_STRING:
            return stringOf(node);
        case PLIST_DATE:
            return isoDateOf(node);
        case PLIST_DATA:
            return base64Of(node);
        default:
            return nullptr;
    }
}

nlohmann::json jsonOf(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_DICT:
            return objectOf(node);
        case PLIST_ARRAY:
            return arrayOf(node);
        default:
            return scalarOf(node);
    }
}

std::optional<std::string> contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

nlohmann::json propertyListAt(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = contentsOf(file);
    // The size is checked before the cast below, which would otherwise cut a length of 4 GiB or
    // more down to its low 32 bits.
    if (!bytes || bytes->empty() || bytes->size() > std::numeric_limits<uint32_t>::max()) return nullptr;
    plist_t root = nullptr;
    plist_from_memory(bytes->data(), static_cast<uint32_t>(bytes->size()), &root);
    if (!root) return nullptr;
    nlohmann::json value = jsonOf(root);
    // The JSON value holds its own copies, so the tree can go; freeing the root frees every node
    // under it.
    plist_free(root);
    return value;
}
}  // namespace

namespace {
std::map<std::string, std::shared_ptr<NSBundle>>& bundlesByPath() {
    static std::map<std::string, std::shared_ptr<NSBundle>> bundles;
    return bundles;
}
}  // namespace

// Drops only the map's references: a bundle still held elsewhere lives on with the info it has
// read.
void NSBundle::resetMainBundles() { bundlesByPath().clear(); }

std::shared_ptr<NSBundle> NSBundle::mainBundle() {
    auto& bundles = bundlesByPath();
    const std::string path = DeviceSettings::current().bundlePath;
    // A new path inserts an empty pointer, which the next line fills in place through the
    // reference. When the bundle path changes, the earlier bundle stays in the map under its own
    // path.
    auto& bundle = bundles[path];
    if (!bundle) bundle = alloc<NSBundle>()->initWithPath(path);
    return bundle;
}

std::shared_ptr<NSBundle> NSBundle::initWithPath(const std::string& path) {
    path_ = path;
    return self<NSBundle>();
}

std::optional<std::string> NSBundle::pathForResource_ofType(const std::string& name, const std::string& type) const {
    std::string file = path_ + "/" + name;
    // Types "png" and ".png" both turn "icon" into "icon.png".
    if (!type.empty()) file += (type.front() == '.' ? "" : ".") + type;
    // With an error code, a lookup that fails counts as nothing there instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    return file;
}

const nlohmann::json& NSBundle::infoDictionary() const {
    if (!infoRead_) {
        // Set before the read, so a failed read is remembered too and this object does not try the
        // file again.
        infoRead_ = true;
        nlohmann::json info = propertyListAt(std::filesystem::path(path_) / "Info.plist");
        if (info.is_object()) info_ = std::move(info);
    }
    return info_;
}

nlohmann::json NSBundle::objectForInfoDictionaryKey(const std::string& key) const {
    const nlohmann::json& info = infoDictionary();
    auto found = info.find(key);
    // Returns a copy, so the result outlives the bundle.
    return found == info.end() ? nlohmann::json() : *found;
}

std::string NSBundle::description() const { return "NSBundle <" + path_ + ">"; }
