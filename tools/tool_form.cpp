// The tool windows' shared captions.
#include "tool_form.h"

#include "app/game.h"

ToolForm::ToolForm(Game& game, std::string name, const char* title, const char* mainlabel,
                   std::vector<std::pair<const char*, const char*>> captionKeys)
    : ModalForm(std::move(name)),
      game_(game),
      title_(title),
      mainlabel_(mainlabel),
      captionKeys_(std::move(captionKeys)) {}

void ToolForm::OnLoad() {
    // Clearing first means each load rebuilds the captions from the current language table, so no
    // caption kept from an earlier load survives.
    captions_.clear();
    for (const auto& [control, key] : captionKeys_) captions_[control] = game_.LangString(key);
}

// The title strip and close label are answered before the map; any other control not loaded yet,
// or not listed, gives an empty string.
std::string ToolForm::Caption(const std::string& control) const {
    if (control == "mainlabel") return mainlabel_;
    if (control == "topright_") return "X";
    const auto found = captions_.find(control);
    return found == captions_.end() ? std::string() : found->second;
}
