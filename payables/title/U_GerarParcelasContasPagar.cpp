/*
 * Generates installments from the title open in the title page: new titles with consecutive
 * numbers, their own due dates and copied cost rows. Executa saves pending edits, shows the dialog
 * and, once it closes, reopens the page's dataset on the last title generated, or on the source
 * when there was none. B_OKClick validates the input, works out dates and numbers, then inserts
 * everything in one transaction. v_new_sequencial carries the result from B_OKClick back to
 * Executa. Detalhe, set by Executa, is how the handlers reach the title, so the dialog must be
 * shown through Executa.
 */
#include "payables/title/U_GerarParcelasContasPagar.h"

#include <cmath>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/U_DURNA.h"
#include "payables/TitlePageHelpers.h"
#include "payables/title/GerarParcelasSQL.h"
#include "payables/title/InstallmentTitle.h"
#include "payables/title/TitlePage.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;

TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace {

using TitlePages::Foca;
using TitlePages::Parametros;

// Binds the parameters but does not run the statement: the caller opens it, calls ExecSQL or hands
// it to PrimeiroValor.
std::unique_ptr<db::TQuery> Consulta(const std::string& sql, Parametros p) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : p)
        q->ParamByName(nome).SetValue(valor);
    return q;
}

void Erro(const std::string& texto) {
    MessageDlg(texto, mtError, {mbOK});
}

// The server's month arithmetic, which keeps the last day of a month.
rtl::TDateTime AddMonths(rtl::TDateTime data, int meses) {
    // Handed to VencimentosParcelas as a callback, so each call it makes costs one query.
    auto q = Consulta(GerarParcelasSQL::AddMonths, {{"data", Variant::DateTime(data)}, {"meses", meses}});
    return PrimeiroValor(*q).AsDateTime();
}

} // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(rtl::TComponent* AOwner) : TF_Single_Form(AOwner) {
    ReadFormResource(*this, "payables/title/U_GerarParcelasContasPagar.dfm",
                     TF_GerarParcelasContasPagar_Components::Fields());
    // Handlers are bound by component name, so these strings must match the names in the form
    // resource, which has to be loaded first.
    vcl::BindHandlers(
        *this,
        {
            {&TF_GerarParcelasContasPagar::OnShow, &TF_GerarParcelasContasPagar::FormShow},
            {"Edit1", &vcl::TEdit::OnExit, &TF_GerarParcelasContasPagar::Edit1Exit},
            {"AdrockRadioGroup1", &vcl::TRadioGroup::OnClick,
             &TF_GerarParcelasContasPagar::AdrockRadioGroup1Click},
            {"cxRadioGroup1", &vcl::TRadioGroup::OnClick, &TF_GerarParcelasContasPagar::cxRadioGroup1Click},
            {"B_Local", &vcl::TSpeedButton::OnClick, &TF_GerarParcelasContasPagar::B_LocalClick},
            {"EditEmpresaLocal", &vcl::TEdit::OnExit, &TF_GerarParcelasContasPagar::EditEmpresaLocalExit},
            {"EditEmpresaLocal", &vcl::TEdit::OnKeyDown,
             &TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown},
            {"B_OK", &vcl::TButton::OnClick, &TF_GerarParcelasContasPagar::B_OKClick},
        });
}

void TF_GerarParcelasContasPagar::Executa(ITituloParcelas& detalhe) {
    // Kept for the event handlers, which read the source title through it; it must be set before
    // ShowModal.
    Detalhe = &detalhe;
    ITitlePage& pagina = detalhe.Pagina();
    db::TQuery& titulo = pagina.TitleQuery();
    // 1
    if (IsBlank(pagina.Control<TDBEdit>("DBEdit7").Text())) {
        Erro(TextosParcelas::kValorDigitado);
        Foca(&pagina.Control<TDBEdit>("DBEdit4"));
        return;
    }
    // 2, 3
    detalhe.GeraCustoTituloPagar();
    // Saves only an active page whose title is unsettled (DATA_BAIXA null) and being edited;
    // otherwise the stored row is used as it stands.
    if (pagina.Activating() && titulo.FieldByName("DATA_BAIXA")->IsNull() && IsEditing(&titulo)) {
        if (pagina.UtilizaDevolucao() != 0)
            pagina.SaveTitle();
        else
            pagina.Save();
    }
    // 4
    Edit1->Text = "1";
    Label7->Caption = rtl::FormatFloat("##,###,##0.00", titulo.FieldByName("VALOR")->AsFloat());
    // Loaded even though the field starts hidden, because B_OKClick passes this date to
    // VencimentosParcelas in every mode.
    cxDateEdit1->Date = titulo.FieldByName("DATA_VENCIMENTO")->AsFloat();
    DBText1->DataSource = &pagina.TitleSource();
    for (TControl* c : std::initializer_list<TControl*>{Label5, Label6, Label8, DBText1})
        c->Visible = false;
    AdrockRadioGroup1->ItemIndex = static_cast<int>(ModoVencimento::ProjecaoDias);
    // FormShow runs inside this call and zeroes v_new_sequencial, so a nonzero value afterwards
    // means that B_OKClick generated titles during this showing.
    ShowModal();
    // 5
    const Variant chave = v_new_sequencial != 0 ? Variant(v_new_sequencial)
                                                : titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    // The key was taken above because the current row is gone once the dataset closes. An empty
    // SQLPrincipal keeps the statement already in the query.
    titulo.Close();
    if (const std::string principal = detalhe.SQLPrincipal(); !principal.empty())
        titulo.SQL().SetText(principal);
    titulo.ParamByName("empresa").SetAsFloat(0);
    titulo.ParamByName("Usuario").SetAsString(UsuarioBanco());
    titulo.ParamByName("chave").SetValue(chave);
    // All three situations are switched on so that the title is found by its key whatever its
    // status.
    for (const char* p : {"aberto", "liquidado", "vencido"})
        titulo.ParamByName(p).SetAsString("S");
    titulo.Open();
    titulo.Edit();
    detalhe.ReopenTotals(chave);
    pagina.Control<TPageControl>("PageControl1").ActivePage = &pagina.Control<TTabSheet>("TabSheet1");
    // A disabled control cannot take the focus, hence the test.
    if (auto& vencimento = pagina.Control<TDBDateEdit>("DBDateEdit3"); vencimento.Enabled())
        Foca(&vencimento);
    detalhe.MarcaParcelasGeradas();
}

void TF_GerarParcelasContasPagar::FormShow(rtl::TObject*) {
    double quantidade = 0;
    if (rtl::TryStrToFloat(Edit1->Text(), quantidade))
        Edit1->Text = rtl::FormatFloat("####", quantidade);
    // Forgets the previous run: closing the dialog without generating must bring Executa back to
    // the source title, not to an older installment.
    v_new_sequencial = 0;
    cxRadioGroup1->ItemIndex = 0;
    // Starting hidden lets cxRadioGroup1Click see the panel's first appearance and fill in its
    // defaults.
    Panel2->Visible = false;
}

void TF_GerarParcelasContasPagar::Edit1Exit(rtl::TObject*) {
    if (IsBlank(Edit1->Text())) {
        Erro(TextosParcelas::kDigiteQuantidade);
        Foca(Edit1);
        return;
    }
    Label7->Visible = true;
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(rtl::TObject*) {
    const auto modo = static_cast<ModoVencimento>(AdrockRadioGroup1->ItemIndex());
    // Each mode shows its own input and hides the other two. Choosing DataFixa also puts back the
    // title's due date, replacing a date typed earlier.
    cxDateEdit1->Visible = modo == ModoVencimento::DataFixa;
    edtDiaFixo->Visible = modo == ModoVencimento::DiaFixo;
    Edit2->Visible = modo == ModoVencimento::ProjecaoDias;
    if (modo == ModoVencimento::DataFixa && Detalhe)
        cxDateEdit1->Date = Detalhe->Pagina().TitleQuery().FieldByName("DATA_VENCIMENTO")->AsFloat();
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(rtl::TObject*) {
    const bool visivel = previsao();
    // Defaults are loaded only when the panel goes from hidden to visible; clicking the same
    // option again keeps the company and date the user typed.
    const bool mostrou = visivel && !Panel2->Visible();
    Panel2->Visible = visivel;
    if (!mostrou || !Detalhe)
        return;
    db::TDataSet& titulo = Detalhe->Pagina().TitleQuery();
    EditEmpresaLocal->Text = titulo.FieldByName("CODIGO_EMPRESA_LOCAL")->AsString();
    // Assigning Text does not raise OnExit, so the handler is called directly to show the
    // company's name in Label10.
    EditEmpresaLocalExit(EditEmpresaLocal);
    cxDateEdit2->Date = titulo.FieldByName("DATA_EMISSAO")->AsFloat();
}

void TF_GerarParcelasContasPagar::B_LocalClick(rtl::TObject*) {
    Foca(EditEmpresaLocal);
    const Variant codigo = F_PesquisaGlobal2->Open(GerarParcelasSQL::PesquisaEmpresa, 1, 2, 1, pgWordSearch);
    // A null key means nothing was chosen: the code and its caption stay as they are.
    if (codigo.IsNull())
        return;
    EditEmpresaLocal->Text = codigo.AsString();
    EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(rtl::TObject*) {
    // A blank code may be left here; B_OKClick refuses it when the origin is "P".
    if (IsBlank(EditEmpresaLocal->Text()))
        return;
    Label10->Caption = BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "",
                                  rtl::Trim(EditEmpresaLocal->Text()))
                           .AsString();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3)
        B_Local->Click();
}

// Every number is checked before anything is written, and the installments with their cost rows go in one
// transaction: a refusal or a failure half-way leaves the database as it was.
void TF_GerarParcelasContasPagar::B_OKClick(rtl::TObject*) {
    ITitlePage& pagina = Detalhe->Pagina();
    db::TQuery& titulo = pagina.TitleQuery();
    // 1
    if (IsBlank(Edit1->Text())) {
        Erro(TextosParcelas::kDigiteQuantidade);
        Foca(Edit1);
        return;
    }
    // StrToInt raises on text that is not a whole number, which ends the handler before anything
    // is written.
    const int quantidade = static_cast<int>(rtl::StrToInt(rtl::Trim(Edit1->Text())));
    // 2
    if (MessageDlg(TextosParcelas::kConfirma, mtInformation, mbYesNo) != mrYes) {
        Foca(Edit1);
        return;
    }
    // 3
    if (pagina.Activating() && titulo.FieldByName("DATA_BAIXA")->IsNull() && IsEditing(&titulo))
        pagina.Save();
    // 4
    double valor = titulo.FieldByName("VALOR")->AsFloat();
    const auto modo = static_cast<ModoVencimento>(AdrockRadioGroup1->ItemIndex());
    // An empty date would otherwise enter the due-date calculation as a number, so DataFixa stops
    // here with a conversion error.
    if (modo == ModoVencimento::DataFixa && cxDateEdit1->IsNull())
        throw rtl::EConvertError("'' is not a valid date");
    // Edit2 is read only in the mode that shows it; blank or invalid text there does not stop the
    // other modes.
    const int dias =
        modo == ModoVencimento::ProjecaoDias ? static_cast<int>(rtl::StrToInt(rtl::Trim(Edit2->Text()))) : 0;
    const std::vector<rtl::TDateTime> vencimentos =
        VencimentosParcelas(modo, cxDateEdit1->Date(), quantidade, dias, AddMonths);
    // previsao() forces "P"; otherwise the installments inherit the title's own ORIGEM. The value
    // decides below which checks apply and whether the last amount is adjusted.
    const std::string origem = previsao() ? "P" : titulo.FieldByName("ORIGEM")->AsString();
    Detalhe->Verifica_Rateio();
    if (origem == "P") {
        if (IsBlank(EditEmpresaLocal->Text())) {
            Erro(TextosParcelas::kEmpresaLocal);
            // Abort raises a silent exception: the handler ends without a second message, and no
            // transaction is open yet.
            rtl::Abort();
        }
        if (cxDateEdit2->IsNull()) {
            Erro(TextosParcelas::kEmissao);
            rtl::Abort();
        }
    }
    // The statements below find the source by this key in the database, which is why pending edits
    // were saved first.
    const Variant fonte = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    const NumeroTituloPartes partes = DivideNumeroTitulo(titulo.FieldByName("NUMERO_TITULO")->AsString());
    const int primeira = PrimeiraParcela(partes);
    // Checks the same numbers that the insert loop will use. With primeira 2 and quantidade 3, i
    // runs from 0 to 2 and gives 2, 3 and 4; the insert loop runs i from 1 to 3 and subtracts 1,
    // giving 2, 3 and 4 again. One number already taken for the same company, species and supplier
    // refuses the whole batch.
    for (int i = 0; i < quantidade; ++i) {
        auto q = Consulta(GerarParcelasSQL::Duplicado,
                          {{"numero", NumeroParcela(partes, primeira + i)},
                           {"empresa", titulo.FieldByName("CODIGO_EMPRESA")->Value()},
                           {"especie", titulo.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value()},
                           {"fornecedor", titulo.FieldByName("CODIGO_FORNECEDOR")->Value()}});
        if (PrimeiroValor(*q).AsFloat(0) > 0) {
            MessageDlg(TextosParcelas::kDuplicado, mtWarning, {mbOK});
            return;
        }
    }
    // The panel's date and company are used only while it is visible; otherwise the installments
    // take the title's own.
    const bool doPainel = origem == "P" && Panel2->Visible();
    const Variant emissao =
        doPainel ? Variant::DateTime(cxDateEdit2->Date()) : titulo.FieldByName("DATA_EMISSAO")->Value();
    const Variant local = doPainel ? Variant(rtl::Trim(EditEmpresaLocal->Text()))
                                   : titulo.FieldByName("CODIGO_EMPRESA_LOCAL")->Value();

    // One cost row of the source. The fields are filled by column position, so their order must
    // follow the select list of CustosOrigem.
    struct Custo {
        Variant objeto, empenho, origem, historico;
        double valor;
    };
    std::vector<Custo> custos;
    {
        // Read once, before the inserts, and reused for every installment. A title without cost
        // rows gives an empty list, and its installments get none.
        auto q = Consulta(GerarParcelasSQL::CustosOrigem, {{"origem", fonte}});
        for (q->Open(); !q->Eof(); q->Next())
            custos.push_back({q->Fields()[0]->Value(), q->Fields()[1]->Value(), q->Fields()[2]->Value(),
                              q->Fields()[3]->Value(), q->Fields()[4]->AsFloat()});
    }
    // Runs parallel to custos: CustosParcela's results are matched back to the rows by index, so
    // both lists must keep the same order.
    std::vector<double> valoresCusto;
    for (const Custo& c : custos)
        valoresCusto.push_back(c.valor);

    // On an exception the key returns to 0; otherwise Executa would reopen the page on a title
    // that was rolled back. After a normal end it does nothing, and the last key remains.
    rtl::ScopeFail zera([this] { v_new_sequencial = 0; });
    db::TransactionGuard tx(titulo.CheckConnection());
    for (int i = 1; i <= quantidade; ++i) {
        // 5.5
        v_new_sequencial = ProximoSequencial("DURNA_FIN.SQ_TITULO_PAGAR");
        // 5.6
        if (origem != "P" && i == quantidade) {
            // For origins other than "P", the last installment takes the remainder this query
            // reads, after the earlier ones were inserted. If VALOR is 33.33, quantidade is 3 and
            // the query gives 33.34, the amounts are 33.33, 33.33 and 33.34. No row, or a value
            // not above zero, keeps VALOR. With a single installment, the first is also the last.
            auto q = Consulta(GerarParcelasSQL::RestoNota, {{"origem", fonte}});
            q->Open();
            if (!q->IsEmpty() && q->Fields()[0]->AsFloat() > 0) {
                valor = q->Fields()[0]->AsFloat();
                Label7->Caption = rtl::FormatFloat("###,###,##0.00", valor);
            }
        }
        // 5.7
        v_numero_titulo = NumeroParcela(partes, primeira + i - 1);
        // 5.9
        Consulta(GerarParcelasSQL::InsereTitulo, {{"novo", v_new_sequencial},
                                                  {"origem_nova", origem},
                                                  {"emissao", emissao},
                                                  {"vencimento", Variant::DateTime(vencimentos[i - 1])},
                                                  {"valor", valor},
                                                  {"numero", v_numero_titulo},
                                                  {"codigo_usuario", CodigoUsuarioBanco()},
                                                  {"usuario", UsuarioBanco()},
                                                  {"local", local},
                                                  {"origem", fonte}})
            ->ExecSQL();
        // 5.10
        const std::vector<double> copia = CustosParcela(valoresCusto, valor);
        // The shares are worked out anew for each installment because valor may have changed on
        // the last one. They are inserted after the title so that its key already exists.
        for (size_t c = 0; c < custos.size(); ++c)
            Consulta(GerarParcelasSQL::InsereCusto, {{"titulo", v_new_sequencial},
                                                     {"objeto", custos[c].objeto},
                                                     {"empenho", custos[c].empenho},
                                                     {"origem", custos[c].origem},
                                                     {"historico", custos[c].historico},
                                                     {"valor", copia[c]}})
                ->ExecSQL();
    }
    // Leaving the block before this line undoes the titles and cost rows of the whole batch.
    tx.Commit();
    // 6
    MessageDlg(TextosParcelas::kSucesso, mtInformation, {mbOK});
    // The dialog stays open after success; the page shows the last installment once the user
    // closes it and Executa goes on.
    Foca(Edit1);
}

namespace {

// Ties the dialog's life to the handle the title page holds: created with it, freed with it. The
// form itself sits in the global, so copies are forbidden, as two handles would free the same
// dialog.
class InstallmentDialogOfTitle : public IGeraParcelas {
public:
    InstallmentDialogOfTitle() { vcl::Application->CreateForm(F_GerarParcelasContasPagar); }
    ~InstallmentDialogOfTitle() override { vcl::FreeAndNil(F_GerarParcelasContasPagar); }
    InstallmentDialogOfTitle(const InstallmentDialogOfTitle&) = delete;
    InstallmentDialogOfTitle& operator=(const InstallmentDialogOfTitle&) = delete;
    void Executa(ITituloParcelas& detalhe) override { F_GerarParcelasContasPagar->Executa(detalhe); }
};

} // namespace

std::unique_ptr<IGeraParcelas> CriaGeraParcelas() {
    // Frees a dialog left in the global before CreateForm overwrites the pointer. Handles share
    // that global, so an earlier one must be released before this is called.
    FreeAndNil(F_GerarParcelasContasPagar);
    return std::make_unique<InstallmentDialogOfTitle>();
}
