/*
 * Turns the payment form chosen in a combo box into column values and control states of the
 * payment instruction form, for PagFor and for HSBC. Two fixed tables hold one entry for each
 * choice. The apply routines find the entry by the text shown, write its code to
 * MODALIDADE_PAGAMENTO, bring up its sub-page and then carry out the settings the entry gives.
 * LigaEscolhasDocTed installs the click and exit handlers that fill empty columns and move the
 * focus; the apply routines also run some handlers themselves, so those must be attached first to
 * have an effect. The state shared by all of this is the current record and the form's named
 * controls.
 */
#include "payables/instructions/PagForLaunchForms.h"

#include <algorithm>

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA_Controles.h"
#include "payables/instructions/InstructionForm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

// Texto is compared for equality with the combo's text, so the two must agree to the letter,
// accents included. A setting left out of an entry means "leave the control as it is", which
// differs from false: "01" and "05" share TabSheet_cc, so "05" has to say TipoDocumento = false to
// hide what "01" showed.
const std::vector<PagForItem>& FormasLancamentoPagFor() {
    // Built on the first call and kept until the program ends, so references and iterators into it
    // stay valid.
    static const std::vector<PagForItem> itens = {
        {.Texto = "Crédito Conta Corrente",
         .Codigo = "01",
         .SubPagina = "TabSheet_cc",
         .Legenda = "Crédito em Conta Corrente",
         .TipoDocumento = true,
         .ValorEditavel = true,
         .Hora = false,
         .LimpaInstrucao = true,
         .TipoDocumentoInserindo = "05"},
        {.Texto = "Cheque OP - Ordem Pagamento",
         .Codigo = "02",
         .SubPagina = "TabSheet_ChequeOp",
         .ValorEditavel = false},
        {.Texto = "DOC - Documento Ordem de Crédito",
         .Codigo = "03",
         .SubPagina = "TabSheet_doc",
         .Legenda = "DOC - Documento de Ordem de Crédito",
         .ValorEditavel = true,
         .Hora = false,
         .DocTed = true},
        {.Texto = "Crédito Conta Corrente Real Time",
         .Codigo = "05",
         .SubPagina = "TabSheet_cc",
         .Legenda = "Crédito em Conta Corrente Real Time",
         .TipoDocumento = false,
         .ValorEditavel = true,
         .Hora = true},
        {.Texto = "TED CIP",
         .Codigo = "07",
         .SubPagina = "TabSheet_doc",
         .Legenda = "TED CIP",
         .ValorEditavel = false,
         .Hora = true,
         .DocTed = true,
         .CampoLivreInserindo = "C"},
        {.Texto = "TED STR",
         .Codigo = "08",
         .SubPagina = "TabSheet_doc",
         .Legenda = "TED STR",
         .ValorEditavel = true,
         .Hora = true,
         .DocTed = true},
        {.Texto = "Título de Terceiro (Boleto Bancário)",
         .Codigo = "31",
         .SubPagina = "TabSheet_terceiro",
         .ValorEditavel = false,
         .SaidaBanco = true},
        {.Texto = "Rastreamento de Titulo (DDA)",
         .Codigo = "30",
         .SubPagina = "TabDDA",
         .Legenda = "Rastreamento de Titulos (DDA)",
         .Painel14 = true},
    };
    return itens;
}

// Same scheme as the PagFor table: an omitted setting leaves its control or column untouched. The
// last entry has an empty text and no code; it matches a blank combo and makes the apply routine
// stop without changing the record.
const std::vector<HsbcItem>& FormasLancamentoHSBC() {
    static const std::vector<HsbcItem> itens = {
        {.Texto = "Crédito Conta Corrente",
         .Codigo = "01",
         .Legenda = "Crédito em Conta Corrente",
         .TipoConta = "1",
         .TipoContaInserindo = true,
         .FinalidadeEditavel = true,
         .AgenciaEditavel = true,
         .ContaEditavel = true,
         .ValorEditavel = true,
         .BancoPadrao = true,
         .Inss = false},
        {.Texto = "Crédito Administrativo",
         .Codigo = "02",
         .Legenda = "Crédito Administrativo",
         .FinalidadeEditavel = true,
         .AgenciaEditavel = true,
         .ContaEditavel = false,
         .BancoPadrao = true,
         .Inss = false},
        {.Texto = "DOC - Documento de Crédito",
         .Codigo = "03",
         .Legenda = "DOC - Documento de Ordem de Crédito",
         .FinalidadeEditavel = true,
         .AgenciaEditavel = true,
         .ContaEditavel = true,
         .ValorEditavel = true,
         .Inss = false},
        {.Texto = "Crédito em Conta Poupança",
         .Codigo = "05",
         .Legenda = "Crédito em Conta Poupança",
         .TipoConta = "2",
         .FinalidadeEditavel = true,
         .AgenciaEditavel = false,
         .ContaEditavel = true,
         .ValorEditavel = true,
         .BancoPadrao = true,
         .Inss = false},
        {.Texto = "Emissão de Cheque Salário",
         .Codigo = "07",
         .Legenda = "Emissão de Cheque Salário",
         .FinalidadeEditavel = true,
         .AgenciaEditavel = false,
         .ContaEditavel = false,
         .BancoPadrao = true,
         .Inss = false},
        {.Texto = "Arrecadação de Tributos Federais",
         .Codigo = "34",
         .Legenda = "Arrecadação de Tributos Federeais",
         .Finalidade = "95",
         .FinalidadeEditavel = false,
         .AgenciaEditavel = false,
         .ContaEditavel = false,
         .BancoPadrao = true,
         .Inss = true},
        {.Texto = "Liquidação de Títulos em Carteira de Cobrança no HSBC",
         .Codigo = "30",
         .Legenda = "Liquidação de Títulos em Carteira de Cobrança no HSBC",
         .Boleto = true,
         .TipoConta = "1",
         .Finalidade = "1",
         .BancoBoletoPadrao = true},
        {.Texto = "Liquidação de Títulos em Carteira em outros Bancos",
         .Codigo = "31",
         .Legenda = "Liquidação de Títulos em Carteira de Cobrança em outros Bancos",
         .Boleto = true,
         .TipoConta = "1",
         .Finalidade = "1",
         .LimpaBancoBoleto399 = true},
        {.Texto = ""},
    };
    return itens;
}

namespace {

// Gives null when the control is not of class T, as well as when Find gives null, so callers
// either test the result or rely on the control being on the form.
template <class T = TControl> T* C(IInstructionForm& f, const std::string& nome) {
    return dynamic_cast<T*>(f.Find(nome));
}

// A control that is not found is skipped.
void Mostra(IInstructionForm& f, const std::string& nome, bool v) {
    if (auto* c = C(f, nome))
        c->Visible = v;
}

// The colour follows the state for edit controls, clWindow when open and clMenu when locked; a
// control of another class goes through HabilitaControle alone.
void Edita(IInstructionForm& f, const std::string& nome, bool editavel) {
    if (auto* c = C(f, nome)) {
        HabilitaControle(c, editavel);
        if (auto* e = dynamic_cast<TCustomEdit*>(c))
            e->Color = editavel ? clWindow : clMenu;
    }
}

// Runs the control's exit handler directly, without moving the focus, so a value set by code gets
// the same follow-up as one the user typed and left.
void Sair(IInstructionForm& f, const std::string& nome) {
    if (auto* c = C<TWinControl>(f, nome); c && c->OnExit)
        c->OnExit(c);
}

// The account types of the DOC/TED sub-page.
bool ContaDoDocTed(const std::string& tipo) {
    // The comparison is on the whole text, so "1" is not accepted for "01", and an empty type is
    // refused.
    for (const char* c : {"01", "02", "03", "11", "12", "13"})
        if (tipo == c)
            return true;
    return false;
}

// Shows exactly one sub-page of the page control, active and, where given, re-captioned.
void SoSubPagina(IInstructionForm& f, const char* controle, const std::string& sub,
                 const std::string& legenda) {
    // Both the page control and the sheet named by sub must exist, since neither is tested for
    // null.
    auto* pages = C<TPageControl>(f, controle);
    pages->Visible = true;
    for (int i = 0; i < pages->PageCount(); ++i)
        pages->Pages(i)->TabVisible = pages->Pages(i)->Name() == sub;
    auto* sheet = C<TTabSheet>(f, sub);
    pages->ActivePage = sheet;
    // Several choices share a sheet, so the caption is rewritten with the choice: TabSheet_doc
    // reads "TED CIP" for "07" and "TED STR" for "08". An empty legend keeps the present caption.
    if (!legenda.empty())
        sheet->Caption = legenda;
}

const std::string& TextoEscolhido(IInstructionForm& f, const char* combo) {
    // Static because the function returns a reference, which must outlive the call when the combo
    // is not found.
    static const std::string vazio;
    auto* c = C<TCustomComboBox>(f, combo);
    return c ? c->Text() : vazio;
}

} // namespace

void AplicaFormaLancamentoPagFor(IInstructionForm& f) {
    db::TSQLDataSet& t = *f.Record();
    const std::string texto = TextoEscolhido(f, "DBComboBox1");
    const auto& itens = FormasLancamentoPagFor();
    const auto it =
        std::find_if(itens.begin(), itens.end(), [&](const PagForItem& i) { return i.Texto == texto; });
    // An unknown text, or a record that is not being edited, leaves both the columns and the
    // controls as they were.
    if (it == itens.end() || !IsEditing(&t))
        return;
    const PagForItem& i = *it;
    const bool inserindo = t.State() == db::dsInsert;
    t.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(i.Codigo);
    SoSubPagina(f, "PageControl2", i.SubPagina, i.Legenda);
    if (i.LimpaInstrucao)
        C<TCustomEdit>(f, "Edit1")->Text = "";
    if (i.TipoDocumento) {
        Mostra(f, "Label45", *i.TipoDocumento);
        Mostra(f, "AdrockRadioGroup5", *i.TipoDocumento);
    }
    if (i.ValorEditavel)
        Edita(f, "DBEdit1", *i.ValorEditavel);
    // The time field exists once on each of two sub-pages. "05" is on TabSheet_cc and shows Label3
    // with AdrockDBDateTimeEdit1; "07" is on TabSheet_doc and shows Label2 with
    // AdrockDBDateTimeEdit4.
    if (i.Hora) {
        const bool credito = i.SubPagina == "TabSheet_cc";
        Mostra(f, credito ? "Label3" : "Label2", *i.Hora);
        Mostra(f, credito ? "AdrockDBDateTimeEdit1" : "AdrockDBDateTimeEdit4", *i.Hora);
    }
    // The click handler is run by hand so that the group matching the current ItemIndex is the
    // visible one as soon as the sub-page opens, before the user clicks.
    if (i.DocTed) {
        auto* tipo = C(f, "AdrockRadioGroup2");
        tipo->Enabled = true;
        if (tipo->OnClick)
            tipo->OnClick(tipo);
        C(f, "AdrockRadioGroup3")->Enabled = true;
        C(f, "AdrockRadioGroup4")->Enabled = true;
    }
    // These defaults are for new rows; a row opened for editing keeps its stored TIPO_DOCUMENTO
    // and CAMPO_LIVRE.
    if (inserindo && !i.TipoDocumentoInserindo.empty())
        t.FieldByName("TIPO_DOCUMENTO")->SetAsString(i.TipoDocumentoInserindo);
    if (inserindo && !i.CampoLivreInserindo.empty())
        t.FieldByName("CAMPO_LIVRE")->SetAsString(i.CampoLivreInserindo);
    const double banco = t.FieldByName("CODIGO_BANCO_FORNECEDOR")->Value().AsFloat(0);
    if (i.SaidaBanco && banco > 0)
        Sair(f, "edBanco");
    // A missing bank needs its own null test, because the comparison with 237 cannot tell it from
    // some other bank. The panel thus shows for bank 341, and hides for 237 and for null.
    if (i.Painel14)
        Mostra(f, "Panel14", !t.FieldByName("CODIGO_BANCO_FORNECEDOR")->IsNull() && banco != 237);
}

void AplicaFormaLancamentoHSBC(IInstructionForm& f) {
    db::TSQLDataSet& t = *f.Record();
    const std::string texto = TextoEscolhido(f, "DBComboBox2");
    const auto& itens = FormasLancamentoHSBC();
    const auto it =
        std::find_if(itens.begin(), itens.end(), [&](const HsbcItem& i) { return i.Texto == texto; });
    // The code test catches the blank entry, which a blank or missing combo matches; without it
    // MODALIDADE_PAGAMENTO would be overwritten with an empty text.
    if (it == itens.end() || it->Codigo.empty() || !IsEditing(&t))
        return;
    const HsbcItem& i = *it;
    t.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(i.Codigo);
    SoSubPagina(f, "PageControl3", i.Boleto ? "TabSheet2" : "TabSheet1", i.Legenda);
    // TipoContaInserindo limits the account type to new rows. Choosing "01" on an edited row keeps
    // its TIPO_CONTA, while "05" writes "2" in either state.
    if (i.TipoConta && (!i.TipoContaInserindo || t.State() == db::dsInsert))
        t.FieldByName("TIPO_CONTA")->SetAsString(*i.TipoConta);
    if (i.Finalidade)
        t.FieldByName("FINALIDADE_DOC")->SetAsString(*i.Finalidade);
    // ReadOnly is the inverse of the setting: "34" fixes the purpose at "95" and locks the group,
    // and the other entries of TabSheet1 unlock it again.
    if (i.FinalidadeEditavel)
        if (auto* g = C<TDBRadioGroup>(f, "AdrockDBRadioGroup12"))
            g->ReadOnly = !*i.FinalidadeEditavel;
    // 399 fills an empty bank but does not replace one already there. The exit handler of DBEdit6
    // runs in both cases.
    if (i.BancoPadrao) {
        db::TField* banco = t.FieldByName("CODIGO_BANCO_FORNECEDOR");
        if (banco->AsString().empty())
            banco->SetValue(399);
        Sair(f, "DBEdit6");
    }
    // Agency and account are locked separately, each over its pair of edits: "02" opens DBEdit7
    // and DBEdit9 but locks DBEdit8 and DBEdit10.
    for (const char* e : {"DBEdit7", "DBEdit9"})
        if (i.AgenciaEditavel)
            Edita(f, e, *i.AgenciaEditavel);
    for (const char* e : {"DBEdit8", "DBEdit10"})
        if (i.ContaEditavel)
            Edita(f, e, *i.ContaEditavel);
    if (i.ValorEditavel)
        Edita(f, "DBEdit3", *i.ValorEditavel);
    // Three cases: "34" shows the INSS controls and keeps the parameters, the other TabSheet1
    // entries clear both columns and hide the controls, and the two boleto entries touch neither.
    if (i.Inss) {
        if (!*i.Inss) {
            t.FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetValue(rtl::Null);
            t.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->SetValue(rtl::Null);
        }
        for (const char* c : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"})
            Mostra(f, c, *i.Inss);
    }
    // Same default as BancoPadrao, but the boleto sub-page has its own bank edit, DBEdit13, whose
    // exit handler must run instead.
    if (i.BancoBoletoPadrao) {
        db::TField* banco = t.FieldByName("CODIGO_BANCO_FORNECEDOR");
        if (banco->AsString().empty())
            banco->SetValue(399);
        Sair(f, "DBEdit13");
    }
    // "31" is for titles of other banks, so a 399 left by an earlier choice such as "30" is
    // removed; any other bank stays.
    if (i.LimpaBancoBoleto399 && t.FieldByName("CODIGO_BANCO_FORNECEDOR")->Value().AsFloat(0) == 399)
        t.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(rtl::Null);
}

// The handlers keep a reference to the form and pointers to its controls, so both must live as
// long as the handlers can fire. The controls given a handler here must exist.
void LigaEscolhasDocTed(IInstructionForm& f) {
    auto* tipo = C<TDBRadioGroup>(f, "AdrockRadioGroup2");
    auto* primeira = C<TWinControl>(f, "AdrockRadioGroup3");
    auto* segunda = C<TWinControl>(f, "AdrockRadioGroup4");
    auto foca = [](TWinControl* c) {
        if (c && c->CanFocus())
            c->SetFocus();
    };
    // Exactly one of the two groups is visible after a click: index 1 shows AdrockRadioGroup4, any
    // other index, including no selection, shows AdrockRadioGroup3.
    tipo->OnClick = [tipo, primeira, segunda](rtl::TObject*) {
        const bool mesma = tipo->ItemIndex() == 1;
        primeira->Visible = !mesma;
        segunda->Visible = mesma;
    };
    f.Register("AdrockRadioGroup2Click", [tipo] { tipo->OnClick(tipo); });
    // A purpose already filled in ends the handler without moving the focus. Otherwise it becomes
    // "1" and the focus goes to whichever group the click handler left visible.
    tipo->OnExit = [&f, primeira, segunda, foca](rtl::TObject*) {
        db::TField* finalidade = f.Record()->FieldByName("FINALIDADE_DOC");
        if (!finalidade->IsNull())
            return;
        finalidade->SetAsString("1");
        foca(primeira->Visible ? primeira : segunda);
    };
    C<TWinControl>(f, "AdrockDBDateTimeEdit4")->OnExit = [&f, tipo, foca](rtl::TObject*) {
        db::TField* livre = f.Record()->FieldByName("CAMPO_LIVRE");
        // Just "C" and "D" are kept; an empty value or any other text becomes "C". The focus
        // returns to the type group in either case.
        if (livre->AsString() != "C" && livre->AsString() != "D")
            livre->SetAsString("C");
        foca(tipo);
    };
    // AdrockRadioGroup3Exit: the credit sub-page keeps its account type as "1" or "2" in the same column,
    // which this sub-page's list does not have, so such a value becomes "01" as an empty one does.
    auto* tipoConta = C<TWinControl>(f, "AdrockDBRadioGroup1");
    primeira->OnExit = [&f, tipoConta, foca](rtl::TObject*) {
        db::TField* conta = f.Record()->FieldByName("TIPO_CONTA");
        // A valid type leaves the focus alone; the jump to the account type group happens when
        // "01" was just filled in, so the user can correct it.
        if (!IsEditing(f.Record()) || ContaDoDocTed(conta->AsString()))
            return;
        conta->SetAsString("01");
        foca(tipoConta);
    };
    // cxDBRadioGroup10Exit: the DDA page's document type, when it is shown, starts at "01".
    auto* documento = C<TWinControl>(f, "cxDBRadioGroup18");
    C<TWinControl>(f, "cxDBRadioGroup10")->OnExit = [&f, documento, foca](rtl::TObject*) {
        if (!documento->Visible)
            return;
        db::TField* tipoDocumento = f.Record()->FieldByName("TIPO_DOCUMENTO");
        if (tipoDocumento->IsNull() && IsEditing(f.Record()))
            tipoDocumento->SetAsString("01");
        // Reached even if the type was already filled, so the focus moves whenever the group is
        // visible.
        foca(documento);
    };
    // AdrockDBRadioGroup6Exit and DBEdit5Exit: HSBC's purpose defaults to supplier payment.
    for (const char* hsbc : {"AdrockDBRadioGroup6", "DBEdit5"})
        C<TWinControl>(f, hsbc)->OnExit = [&f](rtl::TObject*) {
            db::TField* finalidade = f.Record()->FieldByName("FINALIDADE_DOC");
            // Fills only a null purpose, so the "95" or "1" written by AplicaFormaLancamentoHSBC
            // for taxes and boletos is not replaced by "20".
            if (finalidade->IsNull() && IsEditing(f.Record()))
                finalidade->SetAsString("20");
        };
}
