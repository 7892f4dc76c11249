// The page's side of the bridge: {"page": {"service", "action", "args", "callbackId"}}.
#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "SimulatedPage.h"

using nlohmann::json;

namespace {
// One count for all services, raised only when a command brings no callback id of its own.
unsigned long nextCallbackNumber = 1;

const ConsoleEvents::Event page("page", [](const json& command) {
    const std::string service = text(member(command, "service"), "\"service\"");
    const std::string action = text(member(command, "action"), "\"action\"");
    const json args = command.value("args", json::array());
    if (!args.is_array()) fail("\"args\" must be a list");
    // Without an id, a first command to "Map" gets "Map1" and a next one to "Pay" gets "Pay2", so
    // generated ids differ even across services.
    const std::string callbackId = command.contains("callbackId")
                                       ? text(command["callbackId"], "\"callbackId\"")
                                       : service + std::to_string(nextCallbackNumber++);
    // Launching does not guarantee a page, so its absence is an error line, not a crash.
    auto* current = SimulatedPage::current();
    if (!current) fail("there is no page to send from");
    current->postCommand({{"callbackId", callbackId}, {"service", service}, {"action", action}, {"args", args}});
});
}  // namespace
