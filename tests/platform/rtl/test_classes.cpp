#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/Classes.h"

using namespace rtl;

namespace {

// A component that writes its name to a log when freed.
class Logged : public TComponent {
public:
    Logged(TComponent* owner, const std::string& name, std::vector<std::string>& log)
        : TComponent(owner), log_(log) {
        SetName(name);
    }
    ~Logged() override { log_.push_back(Name()); }
    std::string ClassName() const override { return "TLogged"; }

private:
    std::vector<std::string>& log_;
};

TEST(TComponent, OwnerFreesOwnedInReverseOrderOfCreation) {
    std::vector<std::string> log;
    {
        auto owner = std::make_unique<Logged>(nullptr, "Form", log);
        new Logged(owner.get(), "A", log); // owned by the form
        auto* b = new Logged(owner.get(), "B", log);
        new Logged(b, "B1", log); // owned by B
        new Logged(owner.get(), "C", log);
        EXPECT_EQ(owner->ComponentCount(), 3);
        EXPECT_EQ(owner->Components(0)->Name(), "A");
        EXPECT_EQ(owner->Components(2)->Name(), "C");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Form", "C", "B", "B1", "A"}));
}

TEST(TComponent, AComponentFreedOnItsOwnLeavesItsOwner) {
    std::vector<std::string> log;
    auto owner = std::make_unique<Logged>(nullptr, "Form", log);
    new Logged(owner.get(), "A", log);
    auto* b = new Logged(owner.get(), "B", log);
    new Logged(owner.get(), "C", log);
    delete b; // its own owner is told
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent("B"), nullptr);
    EXPECT_EQ(owner->Components(1)->Name(), "C");
    owner.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"B", "Form", "C", "A"})); // B is not freed twice
}

TEST(TComponent, NamesAreFoundWithoutRegardToCaseAndMustBeUnique) {
    std::vector<std::string> log;
    TComponent form(nullptr);
    auto* ok = new Logged(&form, "Btn_OK", log);
    EXPECT_EQ(form.FindComponent("btn_ok"), ok);
    EXPECT_EQ(form.FindComponent(""), nullptr);
    EXPECT_THROW(new Logged(&form, "BTN_OK", log), EComponentError);
    EXPECT_EQ(form.ComponentCount(), 1); // the rejected one did not stay behind
    auto* other = new TComponent(&form);
    EXPECT_THROW(other->SetName("btn_OK"), EComponentError);
    EXPECT_THROW(other->SetName("1abc"), EComponentError);
    EXPECT_THROW(other->SetName("com espaço"), EComponentError);
    other->SetName("Outro");
    ok->SetName("BTN_ok"); // a new case of its own name is fine
    EXPECT_EQ(ok->ClassName(), "TLogged");
    EXPECT_TRUE(ok->ClassNameIs("tlogged"));
    EXPECT_EQ(other->ComponentIndex(), 1);
}

TEST(TComponent, OwnershipMovesAndFreeNotificationTellsWatchers) {
    class Watcher : public TComponent {
    public:
        using TComponent::TComponent;
        TComponent* watched = nullptr;

    protected:
        void Notification(TComponent* c, TOperation op) override {
            if (op == opRemove && c == watched)
                watched = nullptr;
        }
    };
    TComponent a(nullptr), b(nullptr);
    auto* child = new TComponent(&a);
    b.InsertComponent(child);
    EXPECT_EQ(a.ComponentCount(), 0);
    EXPECT_EQ(child->Owner(), &b);

    Watcher w(nullptr);
    w.watched = child;
    w.FreeNotification(child);
    delete child;
    EXPECT_EQ(w.watched, nullptr);
    EXPECT_EQ(b.ComponentCount(), 0);
}

TEST(TStringList, ValuesNamesAndIndexOf) {
    TStringList l{"CODIGO=10", "Nome=José", "vazio=", "semigual", "a=b=c"};
    struct Case {
        std::string actual, expected;
    } cases[] = {
        {l.Values("codigo"), "10"}, {l.Values("NOME"), "José"},    {l.Values("vazio"), ""},
        {l.Values("x"), ""},        {l.Values("a"), "b=c"},        {l.Names(0), "CODIGO"},
        {l.Names(3), ""},           {l.ValueFromIndex(1), "José"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(l.IndexOfName("nome"), 1);
    EXPECT_EQ(l.IndexOfName("semigual"), -1);
    EXPECT_EQ(l.IndexOf("SEMIGUAL"), 3);
    EXPECT_EQ(l.IndexOf("nome=JOSÉ"), 1); // case ignored, accents included
    EXPECT_EQ(l.IndexOf("nada"), -1);

    l.Values("CODIGO") = "20"; // in place
    EXPECT_EQ(l[0], "CODIGO=20");
    l.SetValue("Nome", ""); // an empty value removes the line
    EXPECT_EQ(l.IndexOfName("Nome"), -1);
    l.Values("novo") = "1";
    EXPECT_EQ(l[l.Count() - 1], "novo=1");
    l[0] = "X=1";
    EXPECT_EQ(l.Strings(0), "X=1");
    EXPECT_THROW(l.Get(99), EStringListError);
}

TEST(TStringList, TextAndDelimitedText) {
    TStringList l;
    l.SetText("a\r\nb\nc\rd\n");
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(l.Text(), "a\nb\nc\nd\n");
    l.LineBreak = "\r\n";
    EXPECT_EQ(l.Text(), "a\r\nb\r\nc\r\nd\r\n");
    l.SetText("");
    EXPECT_EQ(l.Count(), 0);

    struct Case {
        std::string commaText;
        std::vector<std::string> items;
        std::string back; // CommaText of the items
    } cases[] = {
        {R"(a,"b c",,"d""e" f)", {"a", "b c", "", "d\"e", "f"}, R"(a,"b c",,"d""e",f)"},
        {"  x , y  ", {"x", "y"}, "x,y"},
        {"a,", {"a", ""}, "a,"},
        {R"("")", {""}, R"("")"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        l.SetCommaText(c.commaText);
        EXPECT_EQ(l.ToVector(), c.items) << c.commaText;
        EXPECT_EQ(l.CommaText(), c.back) << c.commaText;
    }

    l.Delimiter = ';';
    l.StrictDelimiter = true;
    l.SetDelimitedText("a b;c;;d");
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{"a b", "c", "", "d"}));
    EXPECT_EQ(l.DelimitedText(), "a b;c;;d");
}

TEST(TStringList, SortedListsAndDuplicates) {
    TStringList l;
    l.SetSorted(true);
    for (const char* s : {"pera", "Banana", "ábaco", "uva", "banana"})
        l.Add(s);
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{"ábaco", "Banana", "pera", "uva"})); // dupIgnore
    int at = -1;
    EXPECT_TRUE(l.Find("PERA", at));
    EXPECT_EQ(at, 2);
    EXPECT_FALSE(l.Find("maçã", at));
    EXPECT_EQ(at, 2);
    EXPECT_EQ(l.IndexOf("UVA"), 3);
    EXPECT_THROW(l.Insert(0, "x"), EStringListError);
    l.Duplicates = dupError;
    EXPECT_THROW(l.Add("BANANA"), EStringListError);
    EXPECT_EQ(l.Count(), 4);
    l.Duplicates = dupAccept;
    l.Add("BANANA");
    EXPECT_EQ(l.Count(), 5);
}

TEST(TStringList, OwnedObjectsAndChangeEvents) {
    struct Counted : TObject {
        explicit Counted(int& n) : n_(n) {}
        ~Counted() override { ++n_; }
        int& n_;
    };
    int freed = 0, changes = 0;
    {
        TStringList l;
        l.OwnsObjects = true;
        l.OnChange = [&](TObject*) { ++changes; };
        l.AddObject("a", new Counted(freed)); // owned by the list
        l.AddObject("b", new Counted(freed));
        l.AddObject("c", new Counted(freed));
        l.Delete(0);
        EXPECT_EQ(freed, 1);
        l.Move(1, 0); // moving keeps the object
        EXPECT_EQ(freed, 1);
        EXPECT_EQ(l[0], "c");
        l.BeginUpdate();
        l.Add("d");
        l.Add("e");
        int before = changes;
        l.EndUpdate();
        EXPECT_EQ(changes, before + 1); // one change for the whole update
    }
    EXPECT_EQ(freed, 3);
}

TEST(TStringList, FilesRoundTrip) {
    std::string name = GetTempFileName("lst");
    TStringList out{"primeira linha", "ação", ""};
    out.SaveToFile(name);
    TStringList in;
    in.LoadFromFile(name);
    EXPECT_EQ(in.ToVector(), out.ToVector());
    std::filesystem::remove(name);
    EXPECT_THROW(in.LoadFromFile(name), EFOpenError);
    EXPECT_EQ(in.Count(), 3); // a failed load keeps what was there
    EXPECT_THROW(out.SaveToFile("/nonexistent-dir/x.txt"), EFCreateError);
}

TEST(TComponentLink, ClearsItselfWhenTheOtherComponentIsFreed) {
    TComponent owner(nullptr);
    int freed = 0;
    TComponentLink<TComponent> link([&] { ++freed; });
    auto* a = NewOwned<TComponent>(&owner);
    auto* b = NewOwned<TComponent>(&owner);
    link = a;
    EXPECT_EQ(link.get(), a);
    link = b; // no longer watches a
    delete a;
    EXPECT_EQ(link.get(), b);
    EXPECT_EQ(freed, 0);
    delete b;
    EXPECT_EQ(link.get(), nullptr);
    EXPECT_EQ(freed, 1);
    {
        TComponentLink<TComponent> early;
        early = NewOwned<TComponent>(&owner);
    } // the link goes first; the component stays with its owner
    EXPECT_EQ(owner.ComponentCount(), 1);
}

} // namespace
