#pragma once
// The dark box every piece of shown source text is drawn in: a header with the language label and a
// Copy button, a horizontally scrolling body of reflowed, highlighted code and, for component-page
// snippets, a footer that expands and collapses the body.

#include <string_view>

#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace gallery::pages {

class [[nodiscard]] DocsCodeBlock {
public:
    // `id` names the block and prefixes its inner ids; `code` is what Copy writes. A collapsible block
    // keeps an expanded flag under "<id>-expanded" while it renders every frame, starting collapsed.
    DocsCodeBlock(ui::SharedString id, ui::SharedString code, bool collapsible)
        : id_(std::move(id)), code_(std::move(code)), collapsible_(collapsible) {}

    [[nodiscard]] const ui::SharedString& id() const noexcept { return id_; }
    [[nodiscard]] const ui::SharedString& code() const noexcept { return code_; }
    [[nodiscard]] bool collapsible() const noexcept { return collapsible_; }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ui::SharedString id_;
    ui::SharedString code_;
    bool collapsible_;
};

// A plain block for a fixed text: the text checked for web markup, its id derived from a hash of the
// checked text (equal texts share ids), never collapsible.
DocsCodeBlock code_block(std::string_view text);

// Flips a block's expanded flag and redraws the windows that show it.
void toggle_code_expanded(const ui::Handle<bool>& expanded, ui::App& app);

}  // namespace gallery::pages
