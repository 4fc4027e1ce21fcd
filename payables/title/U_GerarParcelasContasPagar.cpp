#include "payables/title/U_GerarParcelasContasPagar.h"

#include <cmath>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/U_DURNA.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/title/GerarParcelasSQL.h"
#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;
namespace T = TextosParcelas;

TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace {

constexpr int kF3 = 114;

using Parametros = std::initializer_list<std::pair<const char*, Variant>>;

std::unique_ptr<db::TQuery> Consulta(const std::string& sql, Parametros p) {
    auto q = NovaConsulta({sql});
    for (const auto& [nome, valor] : p)
        q->ParamByName(nome).SetValue(valor);
    return q;
}

void Foca(TWinControl* c) {
    if (c && c->CanFocus())
        c->SetFocus();
}

void Erro(const std::string& texto) {
    MessageDlg(texto, mtError, {mbOK});
}

bool Vazio(const std::string& texto) {
    return rtl::Trim(texto).empty();
}

// The server's month arithmetic, which keeps the last day of a month.
rtl::TDateTime AddMonths(rtl::TDateTime data, int meses) {
    auto q = Consulta(GerarParcelasSQL::AddMonths, {{"data", Variant::DateTime(data)}, {"meses", meses}});
    return PrimeiroValor(*q).AsDateTime();
}

bool EmEdicao(db::TDataSet& d) {
    return d.State() == db::dsEdit || d.State() == db::dsInsert;
}

} // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(rtl::TComponent* AOwner) : TF_Single_Form(AOwner) {
    ReadFormResource(*this, "payables/title/U_GerarParcelasContasPagar.dfm",
                     TF_GerarParcelasContasPagar_Components::Fields());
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

void TF_GerarParcelasContasPagar::Executa(TF_Titulo_Pagar_Detalhe& detalhe) {
    Detalhe = &detalhe;
    TF_Titulo_Pagar& lista = *detalhe.Lista();
    db::TQuery& titulo = *lista.Q_TituloPagar;
    // 1
    if (Vazio(detalhe.DBEdit7->Text())) {
        Erro(T::kValorDigitado);
        Foca(detalhe.DBEdit4);
        return;
    }
    // 2, 3
    detalhe.GeraCustoTituloPagar();
    if (detalhe.AtivaOuDesativa && titulo.FieldByName("DATA_BAIXA")->IsNull() && EmEdicao(titulo)) {
        if (lista.utiliza_devolucao != 0)
            detalhe.Gravar(&titulo);
        else
            detalhe.Grava();
    }
    // 4
    Edit1->Text = "1";
    Label7->Caption = rtl::FormatFloat("##,###,##0.00", titulo.FieldByName("VALOR")->AsFloat());
    cxDateEdit1->Date = titulo.FieldByName("DATA_VENCIMENTO")->AsFloat();
    DBText1->DataSource = lista.DS_TituloPagar;
    for (TControl* c : std::initializer_list<TControl*>{Label5, Label6, Label8, DBText1})
        c->Visible = false;
    AdrockRadioGroup1->ItemIndex = static_cast<int>(ModoVencimento::ProjecaoDias);
    ShowModal();
    // 5
    const Variant chave = v_new_sequencial != 0 ? Variant(v_new_sequencial)
                                                : titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    titulo.Close();
    if (!lista.GetSQLPrincipal().empty())
        titulo.SQL().SetText(lista.GetSQLPrincipal());
    titulo.ParamByName("empresa").SetAsFloat(0);
    titulo.ParamByName("Usuario").SetAsString(UsuarioBanco());
    titulo.ParamByName("chave").SetValue(chave);
    for (const char* p : {"aberto", "liquidado", "vencido"})
        titulo.ParamByName(p).SetAsString("S");
    titulo.Open();
    titulo.Edit();
    detalhe.ReopenTotals(chave);
    detalhe.PageControl1->ActivePage = detalhe.TabSheet1;
    if (detalhe.DBDateEdit3->Enabled())
        Foca(detalhe.DBDateEdit3);
    detalhe.gerou_parcela = 1;
}

void TF_GerarParcelasContasPagar::FormShow(rtl::TObject*) {
    double quantidade = 0;
    if (rtl::TryStrToFloat(Edit1->Text(), quantidade))
        Edit1->Text = rtl::FormatFloat("####", quantidade);
    v_new_sequencial = 0;
    cxRadioGroup1->ItemIndex = 0;
    Panel2->Visible = false;
}

void TF_GerarParcelasContasPagar::Edit1Exit(rtl::TObject*) {
    if (Vazio(Edit1->Text())) {
        Erro(T::kDigiteQuantidade);
        Foca(Edit1);
        return;
    }
    Label7->Visible = true;
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(rtl::TObject*) {
    const auto modo = static_cast<ModoVencimento>(AdrockRadioGroup1->ItemIndex());
    cxDateEdit1->Visible = modo == ModoVencimento::DataFixa;
    edtDiaFixo->Visible = modo == ModoVencimento::DiaFixo;
    Edit2->Visible = modo == ModoVencimento::ProjecaoDias;
    if (modo == ModoVencimento::DataFixa && Detalhe)
        cxDateEdit1->Date = Detalhe->Lista()->Q_TituloPagar->FieldByName("DATA_VENCIMENTO")->AsFloat();
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(rtl::TObject*) {
    const bool visivel = previsao();
    const bool mostrou = visivel && !Panel2->Visible();
    Panel2->Visible = visivel;
    if (!mostrou || !Detalhe)
        return;
    db::TDataSet& titulo = *Detalhe->Lista()->Q_TituloPagar;
    EditEmpresaLocal->Text = titulo.FieldByName("CODIGO_EMPRESA_LOCAL")->AsString();
    EditEmpresaLocalExit(EditEmpresaLocal);
    cxDateEdit2->Date = titulo.FieldByName("DATA_EMISSAO")->AsFloat();
}

void TF_GerarParcelasContasPagar::B_LocalClick(rtl::TObject*) {
    Foca(EditEmpresaLocal);
    const Variant codigo = F_PesquisaGlobal2->Open(GerarParcelasSQL::PesquisaEmpresa, 1, 2, 1, pgWordSearch);
    if (codigo.IsNull())
        return;
    EditEmpresaLocal->Text = codigo.AsString();
    EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(rtl::TObject*) {
    if (Vazio(EditEmpresaLocal->Text()))
        return;
    Label10->Caption = BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "",
                                  rtl::Trim(EditEmpresaLocal->Text()))
                           .AsString();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == kF3)
        B_Local->Click();
}

// Every number is checked before anything is written, and the installments with their cost rows go in one
// transaction: a refusal or a failure half-way leaves the database as it was.
void TF_GerarParcelasContasPagar::B_OKClick(rtl::TObject*) {
    TF_Titulo_Pagar& lista = *Detalhe->Lista();
    db::TQuery& titulo = *lista.Q_TituloPagar;
    // 1
    if (Vazio(Edit1->Text())) {
        Erro(T::kDigiteQuantidade);
        Foca(Edit1);
        return;
    }
    const int quantidade = static_cast<int>(rtl::StrToInt(rtl::Trim(Edit1->Text())));
    // 2
    if (MessageDlg(T::kConfirma, mtInformation, mbYesNo) != mrYes) {
        Foca(Edit1);
        return;
    }
    // 3
    if (Detalhe->AtivaOuDesativa && titulo.FieldByName("DATA_BAIXA")->IsNull() && EmEdicao(titulo))
        Detalhe->Grava();
    // 4
    double valor = titulo.FieldByName("VALOR")->AsFloat();
    const auto modo = static_cast<ModoVencimento>(AdrockRadioGroup1->ItemIndex());
    if (modo == ModoVencimento::DataFixa && cxDateEdit1->IsNull())
        throw rtl::EConvertError("'' is not a valid date");
    const int dias =
        modo == ModoVencimento::ProjecaoDias ? static_cast<int>(rtl::StrToInt(rtl::Trim(Edit2->Text()))) : 0;
    const std::vector<rtl::TDateTime> vencimentos =
        VencimentosParcelas(modo, cxDateEdit1->Date(), quantidade, dias, AddMonths);
    const std::string origem = previsao() ? "P" : titulo.FieldByName("ORIGEM")->AsString();
    Detalhe->Verifica_Rateio();
    if (origem == "P") {
        if (Vazio(EditEmpresaLocal->Text())) {
            Erro(T::kEmpresaLocal);
            rtl::Abort();
        }
        if (cxDateEdit2->IsNull()) {
            Erro(T::kEmissao);
            rtl::Abort();
        }
    }
    const Variant fonte = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    const NumeroTituloPartes partes = DivideNumeroTitulo(titulo.FieldByName("NUMERO_TITULO")->AsString());
    const int primeira = PrimeiraParcela(partes);
    for (int i = 0; i < quantidade; ++i) {
        auto q = Consulta(GerarParcelasSQL::Duplicado,
                          {{"numero", NumeroParcela(partes, primeira + i)},
                           {"empresa", titulo.FieldByName("CODIGO_EMPRESA")->Value()},
                           {"especie", titulo.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value()},
                           {"fornecedor", titulo.FieldByName("CODIGO_FORNECEDOR")->Value()}});
        if (PrimeiroValor(*q).AsFloat(0) > 0) {
            MessageDlg(T::kDuplicado, mtWarning, {mbOK});
            return;
        }
    }
    const bool doPainel = origem == "P" && Panel2->Visible();
    const Variant emissao =
        doPainel ? Variant::DateTime(cxDateEdit2->Date()) : titulo.FieldByName("DATA_EMISSAO")->Value();
    const Variant local = doPainel ? Variant(rtl::Trim(EditEmpresaLocal->Text()))
                                   : titulo.FieldByName("CODIGO_EMPRESA_LOCAL")->Value();

    struct Custo {
        Variant objeto, empenho, origem, historico;
        double valor;
    };
    std::vector<Custo> custos;
    {
        auto q = Consulta(GerarParcelasSQL::CustosOrigem, {{"origem", fonte}});
        for (q->Open(); !q->Eof(); q->Next())
            custos.push_back({q->Fields()[0]->Value(), q->Fields()[1]->Value(), q->Fields()[2]->Value(),
                              q->Fields()[3]->Value(), q->Fields()[4]->AsFloat()});
    }
    std::vector<double> valoresCusto;
    for (const Custo& c : custos)
        valoresCusto.push_back(c.valor);

    rtl::ScopeFail zera([this] { v_new_sequencial = 0; });
    db::TransactionGuard tx(titulo.CheckConnection());
    for (int i = 1; i <= quantidade; ++i) {
        // 5.5
        v_new_sequencial = ProximoSequencial("DURNA_FIN.SQ_TITULO_PAGAR");
        // 5.6
        if (origem != "P" && i == quantidade) {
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
        for (size_t c = 0; c < custos.size(); ++c)
            Consulta(GerarParcelasSQL::InsereCusto, {{"titulo", v_new_sequencial},
                                                     {"objeto", custos[c].objeto},
                                                     {"empenho", custos[c].empenho},
                                                     {"origem", custos[c].origem},
                                                     {"historico", custos[c].historico},
                                                     {"valor", copia[c]}})
                ->ExecSQL();
    }
    tx.Commit();
    // 6
    MessageDlg(T::kSucesso, mtInformation, {mbOK});
    Foca(Edit1);
}
