/*
 * Keeps a text key with optional format arguments and writes the resolved text to the object's
 * widget. The two setters store and show at once; TranslateLanguage resolves the stored pair again
 * at start and on each language event. Text given to Language bypasses the key, so a later
 * translation replaces it if a key is stored.
 */
#include "ui/Multilingual.h"

#include "core/BeanBaseManager.h"
#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/TextFormat.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace Vexel {
namespace {
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but white space has no first character to cut from, so it becomes empty
    // here.
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

void Multilingual::LoadFields(platform::FieldReader& fields) { fields.Read("key", key); }

void Multilingual::Show(const std::string& text) {
    if (auto* widget = gameObject().GetComponent<platform::Text>()) widget->text = text;
}

std::string Multilingual::Resolved(const std::string& text) const {
    const std::string resolved = DataManager::Instance().GetLanguageTxt(text);
    // Without arguments the text skips the formatter, so braces in it are shown as they are.
    return arguments_.empty() ? resolved : TextFormat::Format(resolved, arguments_);
}

void Multilingual::SetKey(const std::string& value) {
    key = value;
    arguments_.clear();
    Show(Resolved(Trimmed(value)));
}

void Multilingual::SetFormattedKey(const std::string& value, std::vector<std::string> arguments) {
    key = value;
    arguments_ = std::move(arguments);
    Show(Resolved(Trimmed(value)));
}

void Multilingual::TranslateLanguage() {
    // An object without a key keeps the text its widget already has.
    if (key.empty()) return;
    Show(DataManager::HasInstance() ? Resolved(key) : std::string());
}

void Multilingual::Language(const std::string& text) { Show(text); }

void Multilingual::OnStart() {
    languageType = BeanBaseManager::Language();
    TranslateLanguage();
    if (BeanManager::Instance() && GameManager::Instance()) {
        languageChange_ = GameManager::Instance()->LanguageModifyHandle.Subscribe([this] { TranslateLanguage(); });
    }
}

}  // namespace Vexel
