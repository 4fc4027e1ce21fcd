/*
 * Checks the bank page rules by applying a rule table to a form built in memory and comparing the
 * controls afterwards with literal expectations. The form is generated from the rule tables
 * themselves, so a name used by a rule finds a control of a fitting kind. Most tests hold a list
 * of cases and pass each one to a shared check, which resets the form, looks up the table for the
 * bank, applies one modality and compares tabs, control states, captions, column writes and
 * requested actions. One form serves all cases of a test, so the reset has to come before a case
 * is applied. The opening tables are applied directly, without that reset between modalities, to
 * show that one modality undoes what the previous one set.
 */
#include "payables/instructions/BankPageRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/platform/vcl/VclFixture.h"

using namespace vcl;

// The cases name only what they check.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// With a start position of 0, rfind can match only at the beginning of the string, so this is a
// prefix test that does not search the rest of the name.
bool Comeca(const std::string& s, const char* prefixo) {
    return s.rfind(prefixo, 0) == 0;
}

// A form holding every control the tables name, each of the kind its rules need.
class BankPagesForm {
public:
    BankPagesForm() : form_(NewForm<TForm>(Application)) {
        paginas_ = NewControl<TPageControl>(form_, "PageControl1", form_);
        // Tables may share names. Whichever table comes first creates the control and decides its
        // parent and kind; later ones reuse it. The modality tables therefore take precedence over
        // the two opening tables below.
        for (const auto& t : TabelasModalidade())
            Adiciona(t);
        Adiciona(AberturaPagFor());
        Adiciona(AberturaHSBC());
    }
    TForm& Form() { return *form_; }
    // Throws both when the name is unknown and when the control is of another kind, so a misspelt
    // expectation fails the test instead of dereferencing null.
    template <class T> T& Get(const std::string& nome) {
        auto* c = dynamic_cast<T*>(form_->FindComponent(nome));
        if (!c)
            throw std::runtime_error("no " + nome);
        return *c;
    }

private:
    // Creates whatever one table names, going through its lists in a fixed order. Sheets come
    // first, so a sheet name that turns up again in a rule list is found by Controle and does not
    // become a panel.
    void Adiciona(const BankTable& t) {
        auto* pagina = Sheet(t.Pagina, paginas_);
        auto* sub = dynamic_cast<TPageControl*>(form_->FindComponent(t.SubControle));
        // A page control already created for another table is kept, and this table's sub-pages are
        // added to it.
        if (!sub)
            sub = NewControl<TPageControl>(form_, t.SubControle, pagina);
        for (const auto& s : t.SubPaginas)
            Sheet(s, sub);
        // Turns an entry of a rule list into real control names. "F" and "D" are shorthand for two
        // panels carrying the table's suffix: with suffix "BB", "F" gives "pnlFavorecidoBB".
        const auto expande = [&t](const std::string& n) -> std::vector<std::string> {
            if (n == "F")
                return {"pnlFavorecido" + t.Sufixo};
            if (n == "D")
                return {"pnlDadosFavorecido" + t.Sufixo};
            // Yields nothing here because the panels of the tax types are created separately from
            // TiposTributo below.
            if (n == "TRIBUTOS")
                return {};
            // Drops an item index in brackets, so "rgAbc[3]" creates the group "rgAbc". Without a
            // bracket, find returns npos and substr keeps the whole name.
            return {n.substr(0, n.find('['))};
        };
        auto nomes = [&](const std::vector<std::string>& l) {
            for (const auto& n : l)
                for (const auto& e : expande(n))
                    Controle(e, pagina);
        };
        for (const auto& tipo : t.TiposTributo)
            Controle(PainelTributo(tipo, t.Sufixo), pagina);
        // The exercise label follows the suffix rule except for "Real", whose label has no suffix:
        // "lblExercicio" there, but "lblExercicioBB" for "BB".
        if (!t.Tributos.empty())
            Controle(t.Sufixo == "Real" ? "lblExercicio" : "lblExercicio" + t.Sufixo, pagina);
        for (const auto& r : t.Tributos) {
            nomes(r.Extras);
            nomes(r.Habilita);
            nomes(r.Desabilita);
        }
        // Creates both panels even when no row lists them, since the cases check them by name.
        nomes({"F", "D"});
        for (const auto& r : t.Linhas) {
            for (const auto* l : {&r.Mostra, &r.Esconde, &r.Habilita, &r.Desabilita})
                nomes(*l);
            // These names need a TEdit because the checks read ReadOnly and Color. They bypass
            // Controle, which would choose the kind by prefix. A name that already exists keeps
            // its first kind, so one created earlier as a panel would make Get<TEdit> throw.
            for (const auto* l : {&r.Editavel, &r.SomenteLeitura})
                for (const auto& n : *l)
                    if (!form_->FindComponent(n))
                        NewControl<TEdit>(form_, n, pagina);
            for (const auto& i : r.Itens)
                Controle(i.Grupo, pagina);
            // Only the group has to exist; the item to select does not matter while building the
            // form.
            for (const auto& [g, item] : r.Escolhe)
                Controle(g, pagina);
        }
        for (const auto& r : t.TodosCodigos)
            nomes(r.Controles);
    }
    TTabSheet* Sheet(const std::string& nome, TPageControl* pc) {
        // An existing sheet is returned as it is, still on its own page control, and pc is then
        // ignored.
        if (auto* s = dynamic_cast<TTabSheet*>(form_->FindComponent(nome)))
            return s;
        auto* s = NewComponent<TTabSheet>(form_, nome);
        // A sheet joins its page control through this property, which is why it is created as a
        // plain component without a parent.
        s->PageControl = pc;
        return s;
    }
    void Controle(const std::string& nome, TWinControl* pai) {
        // Makes repeated names harmless: the first call fixes the kind and the parent.
        if (form_->FindComponent(nome))
            return;
        // The kind depends on the name's prefix alone. A radio group with a new prefix must be
        // added here, otherwise it becomes a panel and the item checks throw in
        // Get<TCustomRadioGroup>.
        if (Comeca(nome, "rg") || Comeca(nome, "cxDBRG") || Comeca(nome, "AdrockRadioGroup") ||
            Comeca(nome, "AdrockDBRadioGroup")) {
            auto* g = NewControl<TRadioGroup>(form_, nome, pai);
            // As many items as the groups offer: three slip services, six of Unibanco, more elsewhere.
            const bool dup = nome.find("Dup") != std::string::npos;
            // "Dup" is tested before "Unb", so a name containing both gets 3 items, not 6.
            // "rgTipoServicoUnb" gets 6 and "rgTipoServicoItau" gets 11.
            const int itens = dup ? 3 : nome.find("Unb") != std::string::npos ? 6 : 11;
            for (int i = 0; i < itens; ++i)
                g->Items->Add("item " + std::to_string(i));
        } else if (Comeca(nome, "lbl") || Comeca(nome, "Label")) {
            NewControl<TLabel>(form_, nome, pai);
        } else {
            // A panel is enough for any other name, since visibility, enabled state and caption
            // are read through TControl.
            NewControl<TPanel>(form_, nome, pai);
        }
    }
    TForm* form_;
    TPageControl* paginas_;
};

// One case: the first four fields are the input, the rest the expected result. Empty lists of
// controls, items or captions check nothing, but abas, escritas and acoes are compared whole, so
// leaving them empty means none are expected. Designated initializers must follow the order of
// declaration, so moving a field breaks the cases.
struct Esperado {
    int banco;
    // Together with banco this selects the table; bank 237 is tested with both values.
    bool cnab240 = false;
    std::string modalidade;
    bool fgts = false;
    // Sub-pages of the bank with a visible tab, and the active one ("" leaves it unchecked).
    std::set<std::string> abas;
    std::string ativa;
    std::vector<std::string> visiveis, ocultos, habilitados, desabilitados;
    std::map<std::string, std::vector<int>> itens; // enabled items of a group, of its first nine
    std::map<std::string, std::string> legendas;
    // Writes are held as "COLUMN=value" and actions by name, both in the order they were made.
    std::vector<std::string> escritas, acoes;
};

// GoogleTest builds a new fixture for each TEST_F, so the form is fresh for each test but shared
// by the cases inside it.
class BankPageRulesTest : public VclTest {
protected:
    // Every sub-page shown and enabled, as a new form's would be.
    void Reinicia() {
        // Visits every component the form owns. Captions, ReadOnly, colours, active pages and
        // selected items are not reset and carry over from one case to the next.
        for (int i = 0; i < form.Form().ComponentCount(); ++i) {
            auto* c = form.Form().Components(i);
            if (auto* s = dynamic_cast<TTabSheet*>(c))
                s->TabVisible = true;
            if (auto* ctl = dynamic_cast<TControl*>(c)) {
                ctl->Enabled = true;
                // A sheet is reset through TabVisible above; its own Visible is left alone.
                if (!dynamic_cast<TTabSheet*>(c))
                    ctl->Visible = true;
            }
            if (auto* g = dynamic_cast<TCustomRadioGroup*>(c))
                for (int k = 0; k < g->Items->Count(); ++k)
                    g->SetItemEnabled(k, true);
        }
    }
    // Since the reset leaves everything shown and enabled, a control found hidden or disabled
    // afterwards got that way from the rules just applied.
    void Verifica(const Esperado& e) {
        Reinicia();
        const BankTable* t = TabelaDoBanco(e.banco, e.cnab240);
        // A failed ASSERT returns from this function only, so the caller's loop goes on with the
        // next case.
        ASSERT_TRUE(t) << e.banco;
        std::vector<std::string> escritas, acoes;
        // The callbacks only record what the rules ask for, so no dataset or form handler is
        // needed.
        RuleActions a{[&](const std::string& n) { acoes.push_back(n); },
                      [&](const ColumnWrite& w) { escritas.push_back(w.Coluna + "=" + w.Valor); }};
        // The fixed "Texto" makes captions built from the modality's text predictable: bank 33
        // expects exactly "Texto" for "01" and a longer caption ending in "- Texto" for "16".
        // SemFavorecido keeps its default here.
        AplicaModalidade(*t, {.Modalidade = e.modalidade, .Fgts = e.fgts, .Texto = "Texto"}, form.Form(), a);
        const std::string caso = std::to_string(e.banco) + " " + e.modalidade;
        std::set<std::string> abas;
        // Looks only at the sub-pages of the table under test. Tabs of other banks stay visible
        // after the reset and must not count.
        for (const auto& s : t->SubPaginas)
            if (form.Get<TTabSheet>(s).TabVisible)
                abas.insert(s);
        EXPECT_EQ(abas, e.abas) << caso;
        if (!e.ativa.empty()) {
            EXPECT_EQ(form.Get<TPageControl>(t->SubControle).ActivePage(), &form.Get<TTabSheet>(e.ativa))
                << caso;
        }
        for (const auto& n : e.visiveis)
            EXPECT_TRUE(form.Get<TControl>(n).Visible()) << caso << " " << n;
        for (const auto& n : e.ocultos)
            EXPECT_FALSE(form.Get<TControl>(n).Visible()) << caso << " " << n;
        for (const auto& n : e.habilitados)
            EXPECT_TRUE(form.Get<TControl>(n).Enabled()) << caso << " " << n;
        for (const auto& n : e.desabilitados)
            EXPECT_FALSE(form.Get<TControl>(n).Enabled()) << caso << " " << n;
        for (const auto& [grupo, esperados] : e.itens) {
            std::vector<int> ligados;
            auto& g = form.Get<TCustomRadioGroup>(grupo);
            // Stops after index 8, so the last two items of an 11-item group are not compared;
            // shorter groups end at their own count.
            for (int i = 0; i < 9 && i < g.Items->Count(); ++i)
                if (g.ItemEnabled(i))
                    ligados.push_back(i);
            EXPECT_EQ(ligados, esperados) << caso << " " << grupo;
        }
        for (const auto& [nome, texto] : e.legendas)
            EXPECT_EQ(form.Get<TControl>(nome).Caption(), texto) << caso << " " << nome;
        // Compared as sequences, so an extra, repeated or reordered write or action fails the
        // case.
        EXPECT_EQ(escritas, e.escritas) << caso;
        EXPECT_EQ(acoes, e.acoes) << caso;
    }
    BankPagesForm form;
};

// Modality "11" appears twice to show the effect of fgts: with it the tax tab opens as well and
// nothing is written, without it only the slip tab stays and FINALIDADE_DOC receives 98.
TEST_F(BankPageRulesTest, BancoDoBrasil) {
    const std::vector<Esperado> casos = {
        {.banco = 1,
         .modalidade = "01",
         .abas = {"TabCreditoCCBB"},
         .ativa = "TabCreditoCCBB",
         .visiveis = {"pnlFavorecidoBB", "pnlDadosFavorecidoBB", "pnlTipoServPagBB"},
         .ocultos = {"ckPagFGTSBB"},
         .habilitados = {"dbeCodBancoForn", "dbAgFornBB"}},
        {.banco = 1,
         .modalidade = "10",
         .abas = {"TabCreditoCCBB"},
         .desabilitados = {"dbeCodBancoForn", "dbAgFornBB", "dbDigCcFornBB"}},
        {.banco = 1, .modalidade = "04", .abas = {"TabCreditoCCBB"}, .ocultos = {"pnlTipoServPagBB"}},
        {.banco = 1,
         .modalidade = "11",
         .fgts = true,
         .abas = {"TabDupBancariaBB", "TabTributoBB"},
         .ativa = "TabDupBancariaBB",
         .visiveis = {"pnlFavorecidoBB", "ckPagFGTSBB", "pnlFGTSBB"},
         .ocultos = {"pnlDadosFavorecidoBB", "pnlDataExercicioBB", "pnlValorOutrasEntidadesBB"},
         .acoes = {"CarregaCamposBoleto"}},
        {.banco = 1,
         .modalidade = "11",
         .abas = {"TabDupBancariaBB"},
         .ocultos = {"pnlFGTSBB"},
         .escritas = {"FINALIDADE_DOC=98"},
         .acoes = {"CarregaCamposBoleto"}},
        {.banco = 1,
         .modalidade = "18",
         .abas = {"TabTributoBB"},
         .ativa = "TabTributoBB",
         .visiveis = {"pnlDataExercicioBB", "pnlReceitaTributoBB", "pnlValorOutrasEntidadesBB"},
         .ocultos = {"pnlFavorecidoBB", "pnlDadosFavorecidoBB", "pnlParcelaTributoBB", "pnlFGTSBB"},
         .legendas = {{"lblExercicioBB", "Exercício (MMAAAA)"}}},
        {.banco = 1,
         .modalidade = "22",
         .abas = {"TabTributoBB"},
         .visiveis = {"pnlParcelaTributoBB", "pnlIeTributoBB", "pnlDividaAtivaTributoBB"},
         .ocultos = {"pnlReceitaTributoBB"}},
        {.banco = 1,
         .modalidade = "30",
         .abas = {"TabDupBancariaBB"},
         .desabilitados = {"rgTipoServicoDupBB"},
         .acoes = {"CarregaCamposBoleto"}},
    };
    for (const auto& c : casos)
        Verifica(c);
    // The first service item follows modality "05".
    Verifica({.banco = 1, .modalidade = "05", .abas = {"TabCreditoCCBB"}});
    // Reads the state left by the call just above, so it must stay directly after it; another
    // reset would enable the item again.
    EXPECT_FALSE(form.Get<TCustomRadioGroup>("rgTipoServicoBB").ItemEnabled(0));
}

// Pairs of modalities differ in one detail: "16" and "17" of bank 356 open the same tab, but only
// "17" disables the reference field.
TEST_F(BankPageRulesTest, BancoRealAndSantander) {
    const std::vector<Esperado> casos = {
        {.banco = 356,
         .modalidade = "01",
         .abas = {"TabCreditoCCReal"},
         .ocultos = {"pnlDataExercicio", "pnlFGTSReal"},
         .desabilitados = {"dbeCodBancoFornReal", "psqBancoReal1"}},
        {.banco = 356,
         .modalidade = "16",
         .abas = {"TabTributoReal"},
         .visiveis = {"pnlDataExercicio", "pnlValorOutrasEntidadesReal", "pnlTipoServicoTributoReal"},
         .habilitados = {"lblReferenciaTributo", "dbeReferenciaTributo"},
         .legendas = {{"lblExercicio", "Exercício (\"DDMMAAAA\")"}}},
        {.banco = 356,
         .modalidade = "17",
         .abas = {"TabTributoReal"},
         .desabilitados = {"lblReferenciaTributo", "dbeReferenciaTributo"}},
        {.banco = 356,
         .modalidade = "19",
         .abas = {"TabTributoReal"},
         .visiveis = {"pnlTipoServicoTributoReal"},
         .ocultos = {"pnlDataExercicio"}},
        {.banco = 356,
         .modalidade = "27",
         .abas = {"TabIpvaReal"},
         .ocultos = {"pnlFavorecidoReal", "pnlParcelaIpvaReal"}},
        {.banco = 356, .modalidade = "25", .abas = {"TabIpvaReal"}, .visiveis = {"pnlParcelaIpvaReal"}},
        {.banco = 33,
         .modalidade = "01",
         .abas = {"TabCreditoCCSantander"},
         .visiveis = {"pnlObservacao", "pnlTipoServicoSantander"},
         .ocultos = {"pnlTipoContaSantander", "pnlFGTSSantander"},
         .desabilitados = {"dbeCodBancoFornSantander", "psqBancoSantander1"},
         .legendas = {{"TabCreditoCCSantander", "Texto"}}},
        {.banco = 33,
         .modalidade = "03",
         .abas = {"TabCreditoCCSantander"},
         .visiveis = {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander", "pnlObservacao"},
         .habilitados = {"dbeCodBancoFornSantander"}},
        {.banco = 33, .modalidade = "35", .abas = {"TabCreditoCCSantander"}, .ocultos = {"pnlObservacao"}},
        {.banco = 33,
         .modalidade = "16",
         .abas = {"TabTributoSantander"},
         .legendas = {{"TabTributoSantander", "Tributos e Impostos SEM código de barras - Texto"},
                      {"lblExercicioSantander", "Exercício (\"DDMMAAAA\")"}}},
        {.banco = 33,
         .modalidade = "11",
         .abas = {"TabContasTributosComCodigoBarrasSantander"},
         .escritas = {"FINALIDADE_DOC=98"},
         .acoes = {"ModoCodigoBarras", "CarregaCamposBoleto"}},
    };
    for (const auto& c : casos)
        Verifica(c);
    // The last case was for bank 33, so the outer page control must now show that bank's page.
    // Adding a case for another bank at the end of the list would change this.
    EXPECT_EQ(form.Get<TPageControl>("PageControl1").ActivePage(), &form.Get<TTabSheet>("TabSantander"));
    // A title with a favoured party keeps the receiving bank closed for every modality.
    Reinicia();
    // Same modality as a case above that expects this field enabled, so the changed flag accounts
    // for the difference. Empty actions suffice, as that case expects no write and no call.
    AplicaModalidade(*TabelaDoBanco(33, false), {.Modalidade = "03", .SemFavorecido = false}, form.Form(),
                     {});
    EXPECT_FALSE(form.Get<TControl>("dbeCodBancoFornSantander").Enabled());
}

// Covers which service items stay enabled: for bank 341, "01" keeps all of the first nine but
// index 3, while "16" keeps only index 3. The code "99" leaves all five tabs visible yet disables
// the compared items of both groups.
TEST_F(BankPageRulesTest, ItauAndBradescoCnab240) {
    const std::vector<Esperado> casos = {
        {.banco = 341,
         .modalidade = "01",
         .abas = {"TabCreditoCCItau"},
         .habilitados = {"dbAgFornItau", "lblContaFornItau"},
         .itens = {{"rgTipoServicoItau", {0, 1, 2, 4, 5, 6, 7, 8}}, {"rgTipoServicoDupItau", {}}}},
        {.banco = 341,
         .modalidade = "02",
         .abas = {"TabCreditoCCItau"},
         .desabilitados = {"dbAgFornItau", "lblDigContaFornItau"}},
        {.banco = 341,
         .modalidade = "13",
         .abas = {"TabDupBancariaItau"},
         .ocultos = {"pnlPagadorItau"},
         .itens = {{"rgTipoServicoItau", {2, 8}}, {"rgTipoServicoDupItau", {0, 1}}},
         .acoes = {"CarregaCamposBoleto"}},
        {.banco = 341,
         .modalidade = "30",
         .abas = {"TabDupBancariaItau"},
         .visiveis = {"pnlPagadorItau"},
         .acoes = {"CarregaCamposBoleto"}},
        {.banco = 341,
         .modalidade = "16",
         .abas = {"TabTributoItau"},
         .visiveis = {"pnlFavorecidoItau", "pnlCodigoPagamento", "pnlNumReferenciaItau",
                      "pnlValorOutrasEntidadesItau"},
         .ocultos = {"pnlDadosFavorecidoItau", "pnlHonorarioItau"},
         .itens = {{"rgTipoServicoItau", {3}}}},
        {.banco = 341,
         .modalidade = "22",
         .abas = {"TabTributoItau"},
         .visiveis = {"pnlHonorarioItau"},
         .ocultos = {"pnlCodigoPagamento"}},
        {.banco = 341,
         .modalidade = "45",
         .abas = {"TabCreditoCCItau", "tbPIX"},
         .habilitados = {"cxTipoChave", "memoChave"},
         .desabilitados = {"memoQRCode"},
         .itens = {{"rgTipoServicoItau", {}}}},
        {.banco = 341,
         .modalidade = "47",
         .abas = {"TabCreditoCCItau", "tbPIX"},
         .habilitados = {"memoQRCode"},
         .desabilitados = {"cxTipoChave", "memoChave"}},
        {.banco = 341,
         .modalidade = "99",
         .abas = {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"},
         .itens = {{"rgTipoServicoItau", {}}, {"rgTipoServicoDupItau", {}}}},
        {.banco = 237,
         .cnab240 = true,
         .modalidade = "04",
         .abas = {"TabCreditoCCBradesco"},
         .itens = {{"rgTipoServicoBradesco", {4}}}},
        {.banco = 237,
         .cnab240 = true,
         .modalidade = "11",
         .abas = {"TabContasTributosComCodigoBarras"},
         .acoes = {"ModoCodigoBarras", "CarregaCamposBoleto"}},
        {.banco = 237,
         .cnab240 = true,
         .modalidade = "13",
         .abas = {"TabCreditoCCBradesco", "TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco",
                  "TabContasTributosComCodigoBarras", "TabPix"},
         .itens = {{"rgTipoServicoBradesco", {}}, {"rgTipoServicoDupBradesco", {1}}}},
        {.banco = 237,
         .cnab240 = true,
         .modalidade = "45",
         .abas = {"TabPix"},
         .ativa = "TabPix",
         .habilitados = {"cxDBRG_tipo_chave_pix", "DBM_chave_pix"},
         .desabilitados = {"DBM_pix_qrcode"}},
    };
    for (const auto& c : casos)
        Verifica(c);
    // Depends on the last case of the list, "45" for bank 237, since the selected item is not part
    // of Esperado.
    EXPECT_EQ(form.Get<TCustomRadioGroup>("cxDBRG_tipo_do_pagamento").ItemIndex(), 0);
    // Applies "45" again because "47" followed it for this bank in the list, and selections
    // survive the reset.
    Verifica({.banco = 341, .modalidade = "45", .abas = {"TabCreditoCCItau", "tbPIX"}});
    EXPECT_EQ(form.Get<TCustomRadioGroup>("cxDBRG_itau_pix").ItemIndex(), 2);
}

// Bank 237 is used here without cnab240 and so gets a table with other sub-pages than in the
// previous test. The "999" case of bank 745 shows both tabs staying visible while the branch panel
// is hidden.
TEST_F(BankPageRulesTest, UnibancoCitibankAndPagFor) {
    const std::vector<Esperado> casos = {
        {.banco = 409,
         .modalidade = "04",
         .abas = {"TabCreditoCCUnb"},
         .ocultos = {"pnlReceitaTributoUnb", "psqCodPagGPSUnb"},
         .itens = {{"rgTipoServicoUnb", {4, 5}}}},
        {.banco = 409,
         .modalidade = "05",
         .abas = {"TabTributoUnb"},
         .visiveis = {"pnlReceitaTributoUnb", "pnlFavorecidoUnb"},
         .ocultos = {"pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb", "pnlDadosFavorecidoUnb"},
         .desabilitados = {"dbeReferenciaTributoUnb"},
         .legendas = {{"lblExercicioUnb", "Exercício (AAAAMMDD)"}}},
        {.banco = 409,
         .modalidade = "07",
         .abas = {"TabTributoUnb"},
         .visiveis = {"pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb"},
         .ocultos = {"pnlReceitaTributoUnb"},
         .habilitados = {"dbeReferenciaTributoUnb"},
         .legendas = {{"lblExercicioUnb", "Exercício (AAAAMM)"}}},
        {.banco = 745,
         .modalidade = "073",
         .abas = {"TabCreditoCCCtb"},
         .visiveis = {"pnlFilialCCCtb"},
         .acoes = {"dbeFilialCitiBankExit"}},
        {.banco = 745,
         .modalidade = "081",
         .abas = {"TabDupBancariaCtb"},
         .ocultos = {"pnlFilialCCCtb"},
         .acoes = {"CarregaCamposBoleto"}},
        {.banco = 745,
         .modalidade = "999",
         .abas = {"TabCreditoCCCtb", "TabDupBancariaCtb"},
         .ocultos = {"pnlFilialCCCtb"},
         .acoes = {"dbeFilialCitiBankExit"}},
        {.banco = 237,
         .modalidade = "01",
         .abas = {"TabSheet_cc"},
         .legendas = {{"TabSheet_cc", "Crédito em Conta Corrente"}},
         .escritas = {"TIPO_DOCUMENTO=05"}},
        {.banco = 237,
         .modalidade = "30",
         .abas = {"TabDDA"},
         .ocultos = {"Panel14"},
         .legendas = {{"TabDDA", "Rastreamento de Titulos (DDA)"}}},
        {.banco = 237, .modalidade = "31", .abas = {"TabSheet_terceiro", "TabDDA"}},
    };
    for (const auto& c : casos)
        Verifica(c);
}

TEST_F(BankPageRulesTest, OpeningRulesOfPagForAndHSBC) {
    Reinicia();
    // Applies the opening table itself, which Verifica cannot do because it looks tables up by
    // bank. There is no reset, so calls build on each other.
    const auto pagfor = [&](const char* modalidade) {
        AplicaModalidade(AberturaPagFor(), {.Modalidade = modalidade}, form.Form(), {});
    };
    // Hidden by hand after the reset had shown it, so that finding it still hidden proves the
    // rules do not touch this tab.
    form.Get<TTabSheet>("TabDDA").TabVisible = false;
    pagfor("07");
    EXPECT_TRUE(form.Get<TTabSheet>("TabSheet_doc").TabVisible());
    EXPECT_FALSE(form.Get<TTabSheet>("TabSheet_cc").TabVisible());
    EXPECT_FALSE(form.Get<TTabSheet>("TabDDA").TabVisible()); // left alone
    EXPECT_TRUE(form.Get<TEdit>("DBEdit1").ReadOnly());
    EXPECT_TRUE(form.Get<TControl>("AdrockDBDateTimeEdit4").Visible());
    EXPECT_EQ(form.Get<TTabSheet>("TabSheet_doc").Caption(), "TED CIP");
    // Runs on top of "07", so "03" itself has to make the field editable and hide the date control
    // again.
    pagfor("03");
    EXPECT_FALSE(form.Get<TEdit>("DBEdit1").ReadOnly());
    EXPECT_FALSE(form.Get<TControl>("AdrockDBDateTimeEdit4").Visible());

    const auto hsbc = [&](const char* modalidade) {
        AplicaModalidade(AberturaHSBC(), {.Modalidade = modalidade}, form.Form(), {});
    };
    hsbc("02");
    EXPECT_EQ(form.Get<TTabSheet>("TabSheet1").Caption(), "Crédito Administrativo");
    EXPECT_FALSE(form.Get<TEdit>("DBEdit7").ReadOnly());
    EXPECT_TRUE(form.Get<TEdit>("DBEdit8").ReadOnly());
    // The colour goes with the read-only state: clMenu for a locked field, clWindow for an
    // editable one.
    EXPECT_EQ(form.Get<TEdit>("DBEdit8").Color(), clMenu);
    EXPECT_EQ(form.Get<TEdit>("DBEdit7").Color(), clWindow);
    EXPECT_FALSE(form.Get<TControl>("DBEdit11").Visible());
    // "02" left DBEdit11 hidden, so "34" has to show it actively.
    hsbc("34");
    EXPECT_TRUE(form.Get<TControl>("DBEdit11").Visible());
    // Despite its name this is a TEdit on the test form, because it was created from the editable
    // and read-only lists and not by prefix.
    EXPECT_TRUE(form.Get<TEdit>("AdrockDBRadioGroup12").ReadOnly());
    // Here the first tab is hidden and the second becomes the active page, so both effects are
    // checked.
    hsbc("31");
    EXPECT_FALSE(form.Get<TTabSheet>("TabSheet1").TabVisible());
    EXPECT_EQ(form.Get<TPageControl>("PageControl3").ActivePage(), &form.Get<TTabSheet>("TabSheet2"));
}

} // namespace
