#pragma once
// The localisation stand-in: a dispatcher holds the active language (1 Portuguese, 2 Spanish, 3 English)
// and every form's localisation component follows it, giving its string entries (IDS_0, …) and the
// translated captions in that language.
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace vcl {

class TsiLang;

class TsiLangDispatcher : public TVclComponent {
public:
    explicit TsiLangDispatcher(TComponent* AOwner);
    ~TsiLangDispatcher() override;
    std::string ClassName() const override { return "TsiLangDispatcher"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    // A language outside 1..NumOfLanguages falls back to 1.
    Property<int> ActiveLanguage;
    int NumOfLanguages() const { return static_cast<int>(LangNames.size()); }
    std::vector<std::string> LangNames{"Português", "Español", "English"};
    TNotifyEvent OnLanguageChanged;

protected:
    void Changed(const char* name) override;

private:
    friend class TsiLang;
    std::vector<TsiLang*> langs_;
};

class TsiLang : public TVclComponent {
public:
    explicit TsiLang(TComponent* AOwner);
    ~TsiLang() override;
    std::string ClassName() const override { return "TsiLang"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<TsiLangDispatcher*> LangDispatcher;
    Property<int> ActiveLanguage;
    TNotifyEvent OnChangeLanguage;

    // A string entry in each language, in language order; a missing language reads as the first.
    void AddString(const std::string& id, std::vector<std::string> texts);
    // The entry in the active language; "" for an unknown id.
    std::string GetText(const std::string& id) const;
    // As GetText, or `def` for an unknown id.
    std::string GetTextOrDefault(const std::string& id, const std::string& def = "") const;
    // A published text property of a component that follows the language ("Caption", "Hint", …).
    void AddTranslation(TVclComponent* component, const std::string& property,
                        std::vector<std::string> texts);

protected:
    void Changed(const char* name) override;
    void Notification(TComponent* component, rtl::TOperation operation) override;

private:
    struct Entry {
        std::string id;
        std::vector<std::string> texts;
    };
    struct Translation {
        TVclComponent* component;
        std::string property;
        std::vector<std::string> texts;
    };
    const std::string& Pick(const std::vector<std::string>& texts) const;
    void Apply();
    std::vector<Entry> strings_;
    std::vector<Translation> translations_;
};

} // namespace vcl
