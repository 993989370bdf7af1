#pragma once
// A fake process environment: only the variables given are set.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "environment.hpp"

namespace gallery_test {

inline gallery::EnvLookup env(std::map<std::string, std::string, std::less<>> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace gallery_test
