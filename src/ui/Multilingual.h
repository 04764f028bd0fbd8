#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Vexel {

// Shows a text key, resolved through the language table, in the text widget of its object, and
// resolves it again whenever the interface language changes.
class Multilingual : public platform::Component {
public:
    const std::string& Key() const { return key; }
    // Stores the key and shows it resolved (white space around it removed).
    void SetKey(const std::string& value);
    // Stores a composite-format key with its arguments and shows the filled text; a language
    // change fills the new language's text with the same arguments. Setting a plain key drops them.
    void SetFormattedKey(const std::string& value, std::vector<std::string> arguments);
    const std::vector<std::string>& Arguments() const { return arguments_; }
    void TranslateLanguage();
    // Shows a text as it is, leaving the stored key alone.
    void Language(const std::string& text);

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;
    void OnDestroy() override { languageChange_.Reset(); }

private:
    void Show(const std::string& text);

    std::string Resolved(const std::string& text) const;

    std::string key;
    std::vector<std::string> arguments_;
    int languageType = 0;
    platform::Subscription languageChange_;
};

}  // namespace Vexel
