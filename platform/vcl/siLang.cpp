#include "platform/vcl/siLang.h"
#include "platform/vcl/VclConsts.h"

#include <algorithm>

namespace vcl {

TsiLangDispatcher::TsiLangDispatcher(TComponent* AOwner)
    : TVclComponent(AOwner), ActiveLanguage(this, "ActiveLanguage", 1) {
    ActiveLanguage.SetSetter(
        [this](const int& l) { ActiveLanguage.Store(l >= 1 && l <= NumOfLanguages() ? l : 1); });
}

TsiLangDispatcher::~TsiLangDispatcher() {
    for (TsiLang* l : langs_)
        l->LangDispatcher.Store(nullptr);
}

const TPropTable& TsiLangDispatcher::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TVclComponent::StaticProperties());
        t.Add("ActiveLanguage", &TsiLangDispatcher::ActiveLanguage, TPropKind::Integer, 1);
        return t;
    }();
    return table;
}

void TsiLangDispatcher::Changed(const char* name) {
    if (std::string_view(name) != "ActiveLanguage")
        return;
    auto langs = langs_;
    for (TsiLang* l : langs)
        l->ActiveLanguage = ActiveLanguage();
    if (OnLanguageChanged)
        OnLanguageChanged(this);
}

TsiLang::TsiLang(TComponent* AOwner)
    : TVclComponent(AOwner), LangDispatcher(this, "LangDispatcher", nullptr),
      ActiveLanguage(this, "ActiveLanguage", 1) {
    LangDispatcher.SetSetter([this](TsiLangDispatcher* const& d) {
        if (LangDispatcher())
            std::erase(LangDispatcher()->langs_, this);
        LangDispatcher.Store(d);
        if (d) {
            d->langs_.push_back(this);
            ActiveLanguage = d->ActiveLanguage();
        }
    });
}

TsiLang::~TsiLang() {
    if (LangDispatcher())
        std::erase(LangDispatcher()->langs_, this);
}

const TPropTable& TsiLang::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TVclComponent::StaticProperties());
        t.Add("ActiveLanguage", &TsiLang::ActiveLanguage, TPropKind::Integer, 1);
        return t;
    }();
    return table;
}

const std::string& TsiLang::Pick(const std::vector<std::string>& texts) const {
    static const std::string empty;
    if (texts.empty())
        return empty;
    const auto i = static_cast<size_t>(ActiveLanguage() - 1);
    return i < texts.size() && !texts[i].empty() ? texts[i] : texts[0];
}

void TsiLang::AddString(const std::string& id, std::vector<std::string> texts) {
    for (auto& e : strings_)
        if (rtl::SameText(e.id, id)) {
            e.texts = std::move(texts);
            return;
        }
    strings_.push_back({id, std::move(texts)});
}

std::string TsiLang::GetText(const std::string& id) const {
    return GetTextOrDefault(id, "");
}

std::string TsiLang::GetTextOrDefault(const std::string& id, const std::string& def) const {
    for (const auto& e : strings_)
        if (rtl::SameText(e.id, id))
            return Pick(e.texts);
    return def;
}

void TsiLang::AddTranslation(TVclComponent* component, const std::string& property,
                             std::vector<std::string> texts) {
    if (!component || !component->PublishedProperties().Find(property))
        throw EPropertyError(
            consts::Fmt(consts::SNoPropertyToTranslate, ComponentLabel(component), property));
    component->FreeNotification(this);
    translations_.push_back({component, property, std::move(texts)});
    component->SetProp(property, Pick(translations_.back().texts));
}

void TsiLang::Apply() {
    for (const auto& t : translations_)
        t.component->SetProp(t.property, Pick(t.texts));
}

void TsiLang::Changed(const char* name) {
    if (std::string_view(name) != "ActiveLanguage")
        return;
    Apply();
    if (OnChangeLanguage)
        OnChangeLanguage(this);
}

void TsiLang::Notification(TComponent* component, rtl::TOperation operation) {
    TVclComponent::Notification(component, operation);
    if (operation == rtl::opRemove) {
        std::erase_if(translations_, [&](const Translation& t) {
            return static_cast<TComponent*>(t.component) == component;
        });
        if (LangDispatcher() && static_cast<TComponent*>(LangDispatcher()) == component)
            LangDispatcher.Store(nullptr);
    }
}

} // namespace vcl
