#pragma once
// Remote-control requests: the text a script writes into the request file, parsed into one
// ControlRequest or rejected with one message (the first problem in line order).

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue.hpp"
#include "ui/geometry.hpp"

namespace gallery::control {

// One simulated input step. Coordinates are window coordinates in logical pixels.
struct StepMove { ui::Point at; };
struct StepDrag { ui::Point at; };
struct StepDown { ui::Point at; };
struct StepUp { ui::Point at; };
struct StepClick { ui::Point at; };
struct StepScroll {
    ui::Point at;
    float dy = 0;
};
// Keystroke text in the framework's notation ("ctrl-k"); it is parsed when the step runs, so a
// notation error surfaces as the step's failure rather than the request's.
struct StepKey { std::string keystroke; };
// Text to type, "_" already turned into spaces. Never empty.
struct StepType { std::string text; };
struct StepExit {};
struct StepWait { std::uint64_t ms = 0; };

using InputStep = std::variant<StepMove, StepDrag, StepDown, StepUp, StepClick, StepScroll, StepKey, StepType,
                               StepExit, StepWait>;

bool operator==(const InputStep& a, const InputStep& b);

// One parsed request. Keys a request leaves out take the defaults the fields show: a request that
// names no theme selects light, one that names no overlays closes them; preview and motion stay
// unchanged when absent.
struct ControlRequest {
    std::string seq;
    std::optional<Page> page;
    std::string section;  // raw filter text; the section filter splits it
    std::optional<std::string> specimen;
    bool dark = false;
    bool overlays = false;
    bool reset = false;
    std::optional<bool> preview;
    std::optional<bool> reduce_motion;
    std::vector<InputStep> steps;
    // Every key named was seq or input: the request changes nothing, only its steps run.
    bool input_only = true;
};

// The whole request text; the error is the message the error reply carries.
std::expected<ControlRequest, std::string> parse_request(std::string_view text);
// One token of the input value ("click:10,20", "type:hello_world", "exit").
std::expected<InputStep, std::string> parse_input_step(std::string_view token);
// "x,y", each part trimmed and read as a decimal number.
std::expected<ui::Point, std::string> parse_point(std::string_view text);

}  // namespace gallery::control
