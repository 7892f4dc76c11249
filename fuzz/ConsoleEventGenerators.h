#pragma once
// Console lines made from fuzz input: one generator per kind of event, all in one table, so a
// new event is one more row. Services, actions, events, device settings and inspect subjects
// come from the app's configuration and the console's own registry, so what lands later is
// driven without a change here.
#include <fuzzer/FuzzedDataProvider.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct FuzzVocabulary {
    struct Service {
        std::string name;
        std::vector<std::string> actions;
    };
    std::vector<Service> services;
    std::vector<std::string> events;
    std::vector<std::string> deviceSettings;
    std::vector<std::string> subjects;

    // From the bundle's config.json and the console's registry.
    static FuzzVocabulary load();
};

// One console line: mostly a well-formed event, sometimes any JSON, sometimes raw bytes.
std::string generateLine(FuzzedDataProvider& input, const FuzzVocabulary& vocabulary);
