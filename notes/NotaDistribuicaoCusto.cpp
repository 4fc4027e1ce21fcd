#include "notes/NotaDistribuicaoCusto.h"

#include <cmath>

#include "frame/C_PesquisaGlobal.h"
#include "frame/U_DURNA.h"
#include "notes/NotaPesquisas.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "notes/U_NotasEntradaDetalheCusto.h"
#include "platform/db/TransactionGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;

namespace {

// The account columns of the grid are pale yellow.
constexpr TColor kCorConta = static_cast<TColor>(14680062);

void Formato(db::TDataSet* ds, const char* campo) {
    if (auto* f = dynamic_cast<db::TNumericField*>(ds->FindField(campo)))
        f->SetDisplayFormat(",0.00");
}

[[noreturn]] void Recusa(const char* texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    rtl::Abort();
}

int64_t Centavos(double v) {
    return std::llround(v * 100);
}

} // namespace

TDistribuicaoCustoNota::TDistribuicaoCustoNota(rtl::TComponent* AOwner, TF_NotasEntradaDetalhe& nota)
    : rtl::TComponent(AOwner), nota_(nota) {
    BindResourceFields(nota, TF_NotasEntradaDetalhe_Components::kResourceName,
                       {{"b_AdicionaCusto", b_AdicionaCusto},
                        {"b_ModificaCusto", b_ModificaCusto},
                        {"b_ExcluiCusto", b_ExcluiCusto},
                        {"MenuItem6", MenuItem6},
                        {"MenuItem7", MenuItem7},
                        {"MenuItem8", MenuItem8},
                        {"Edit2", Edit2},
                        {"SpeedButton11", SpeedButton11},
                        {"SpeedButton12", SpeedButton12},
                        {"Label39", Label39},
                        {"Upd_DistribuicaoCusto", Upd_DistribuicaoCusto}});
    Upd_DistribuicaoCusto->ModifySQL().SetText(
        "UPDATE /*PRG# 6774*/ DURNA_MAT.NOTA_ENTRADA_CUSTO\n"
        "   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
        "       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR\n"
        " WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
    Upd_DistribuicaoCusto->InsertSQL().SetText(
        "INSERT /*PRG# 6774*/ INTO DURNA_MAT.NOTA_ENTRADA_CUSTO\n"
        "  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO,\n"
        "   CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
        "VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,\n"
        "        :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)");
    Upd_DistribuicaoCusto->DeleteSQL().SetText(
        "DELETE /*PRG# 6774*/ FROM DURNA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = "
        ":OLD_ID_NOTA_ENTRADA_CUSTO");
    F_NotasEntradaDetalheCusto = NewForm<TF_NotasEntradaDetalheCusto>(&nota);
    for (rtl::TComponent* c : F_NotasEntradaDetalheCusto->Components())
        if (auto* d = dynamic_cast<TDataAware*>(c))
            d->DataSource = d == static_cast<TDataAware*>(F_NotasEntradaDetalheCusto->DBText5) ||
                                    d == static_cast<TDataAware*>(F_NotasEntradaDetalheCusto->DBText4)
                                ? nota.DS_Total_Custo
                                : nota.DS_DistribuicaoCusto;

    db::TQuery* q = nota.Q_DistribuicaoCusto;
    q->AfterOpen = std::bind_front(&TDistribuicaoCustoNota::Q_DistribuicaoCustoAfterOpen, this);
    q->AfterInsert = std::bind_front(&TDistribuicaoCustoNota::Q_DistribuicaoCustoAfterInsert, this);
    q->AfterScroll = std::bind_front(&TDistribuicaoCustoNota::Q_DistribuicaoCustoAfterScroll, this);
    q->BeforePost = std::bind_front(&TDistribuicaoCustoNota::Q_DistribuicaoCustoBeforePost, this);
    nota.Q_Total_Custo->AfterOpen = std::bind_front(&TDistribuicaoCustoNota::Q_Total_CustoAfterOpen, this);
    b_AdicionaCusto->OnClick = std::bind_front(&TDistribuicaoCustoNota::b_AdicionaCustoClick, this);
    b_ModificaCusto->OnClick = std::bind_front(&TDistribuicaoCustoNota::b_ModificaCustoClick, this);
    b_ExcluiCusto->OnClick = std::bind_front(&TDistribuicaoCustoNota::b_ExcluiCustoClick, this);
    MenuItem6->OnClick = [this](rtl::TObject*) { b_AdicionaCusto->Click(); };
    MenuItem7->OnClick = [this](rtl::TObject*) { b_ModificaCusto->Click(); };
    MenuItem8->OnClick = [this](rtl::TObject*) { b_ExcluiCusto->Click(); };
    nota.DBGrid9->OnDblClick = std::bind_front(&TDistribuicaoCustoNota::DBGrid9DblClick, this);
    nota.DBGrid9->OnTitleClick = std::bind_front(&TDistribuicaoCustoNota::DBGrid9TitleClick, this);
    for (int i : {4, 5})
        nota.DBGrid9->Columns(i)->Color = kCorConta;
    SpeedButton11->OnClick = std::bind_front(&TDistribuicaoCustoNota::SpeedButton11Click, this);
    SpeedButton12->OnClick = std::bind_front(&TDistribuicaoCustoNota::SpeedButton12Click, this);
}

Variant TDistribuicaoCustoNota::Cabecalho(const char* nome) const {
    return nota_.MainTable->FieldByName(nome)->Value();
}

db::TDataSet& TDistribuicaoCustoNota::totais() const {
    return *nota_.Q_Total_Custo;
}

void TDistribuicaoCustoNota::ReabreTotais() {
    db::TQuery* q = nota_.Q_Total_Custo;
    q->Close();
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
    q->Open();
}

void TDistribuicaoCustoNota::GravaCabecalho() {
    if (!IsEditing(nota_.MainTable))
        return;
    nota_.Grava();
    nota_.MainTable->Edit();
}

void TDistribuicaoCustoNota::RecusaSistemaCusto() {
    const Variant sistema = ValorConfig("Data_Sistema_Custo_NE");
    const Variant entrada = Cabecalho("DATA_ENTRADA");
    if (!sistema.IsNull() && !entrada.IsNull() &&
        rtl::DateOf(entrada.AsDateTime()) < rtl::DateOf(sistema.AsDateTime()))
        Recusa(TextosDistribuicao::kSistemaCusto, mtWarning);
}

void TDistribuicaoCustoNota::RecusaOrigemItem() {
    db::TQuery* v = nota_.Q_validaAlteracaoDistribuicao;
    v->Close();
    v->ParamByName("CODIGO_EMPENHO")
        .SetValue(nota_.Q_DistribuicaoCusto->FieldByName("CODIGO_EMPENHO")->Value());
    v->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
    v->Open();
    if (!v->IsEmpty())
        Recusa(TextosDistribuicao::kOrigemItem, mtInformation);
}

void TDistribuicaoCustoNota::ExigeDireitos(const char* semDireito, const char* aprovados, bool linhas) {
    auto f = NewQuery({"SELECT /*PRG# 6774*/ F.PERMITE_EXCLUIR_DISTRIB_FIN, F.ALTERAR_DISTRIBUICAO",
                       "  FROM DURNA_RH.FUNCIONARIO F", " WHERE F.USERNAME = USER"});
    f->Open();
    if (linhas && (f->IsEmpty() || f->Fields()[0]->Value().AsInteger(0) == 0))
        Recusa(semDireito, mtInformation);
    if (ValorConfig("APROVACAO_PAGAMENTO").AsInteger(0) != 1)
        return;
    // Every title of the note counts, wherever the title list stands.
    auto t = NewQuery({"SELECT /*PRG# 6774*/ COUNT(*) FROM DURNA_FIN.V_TITULO_PAGAR T",
                       " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
                       "   AND T.SITUACAO_APROVACAO IN ('A', 'V')", "   AND NVL(T.ORIGEM, ' ') <> 'P'"});
    t->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
    if (PrimeiroValor(*t).AsInteger(0) == 0)
        return;
    if (f->IsEmpty() || f->Fields()[1]->Value().AsInteger(1) == 0)
        Recusa(aprovados, mtInformation);
}

void TDistribuicaoCustoNota::b_AdicionaCustoClick(rtl::TObject*) {
    if (!b_AdicionaCusto->Enabled())
        return;
    RecusaSistemaCusto();
    GravaCabecalho();
    ExigeDireitos(nullptr, TextosDistribuicao::kAlterarAprovados, false);
    ReabreTotais();
    if (totais().FieldByName("A_DISTRIBUIR")->AsFloat() == 0 &&
        totais().FieldByName("VALOR_DISTRIBUIDO")->AsFloat() > 0)
        Recusa(TextosDistribuicao::kSemSaldo, mtWarning);
    F_NotasEntradaDetalheCusto->Nota = nota_.MainTable;
    F_NotasEntradaDetalheCusto->NovoRegistro(nota_.Q_DistribuicaoCusto);
    ReabreTotais();
}

void TDistribuicaoCustoNota::b_ModificaCustoClick(rtl::TObject*) {
    if (nota_.Q_DistribuicaoCusto->IsEmpty())
        return;
    RecusaOrigemItem();
    if (!b_ModificaCusto->Enabled())
        return;
    ExigeDireitos(TextosDistribuicao::kAlterar, TextosDistribuicao::kAlterarAprovados, true);
    try {
        GravaCabecalho();
    } catch (const rtl::EAbort&) {
        // The header's rule showed its own message; the header keeps what was typed.
    } catch (const rtl::Exception& e) {
        // The row can still be changed; the header keeps what was typed for the user to correct.
        Application->MessageBox(e.Message, TextosDistribuicao::kAtencao, MB_ICONWARNING);
    }
    if (!IsEditing(nota_.MainTable))
        nota_.MainTable->Edit();
    F_NotasEntradaDetalheCusto->vchecaFormShow = false;
    F_NotasEntradaDetalheCusto->Nota = nota_.MainTable;
    F_NotasEntradaDetalheCusto->AlteraRegistro(nota_.Q_DistribuicaoCusto);
    ReabreTotais();
}

void TDistribuicaoCustoNota::b_ExcluiCustoClick(rtl::TObject*) {
    if (!b_ExcluiCusto->Enabled() || nota_.Q_DistribuicaoCusto->IsEmpty())
        return;
    // A row of an item's allocation is changed through the item, as for a modification.
    RecusaOrigemItem();
    ExigeDireitos(TextosDistribuicao::kExcluir, TextosDistribuicao::kExcluirAprovados, true);
    F_NotasEntradaDetalheCusto->Nota = nota_.MainTable;
    F_NotasEntradaDetalheCusto->ExcluiRegistro(nota_.Q_DistribuicaoCusto);
    ReabreTotais();
}

void TDistribuicaoCustoNota::DBGrid9DblClick(rtl::TObject*) {
    b_ModificaCusto->Click();
}

void TDistribuicaoCustoNota::DBGrid9TitleClick(TColumn* Column) {
    TDBGrid* grid = nota_.DBGrid9;
    CliqueTituloPesquisa(grid, Column);
}

void TDistribuicaoCustoNota::Q_Total_CustoAfterOpen(db::TDataSet* DataSet) {
    Formato(DataSet, "VALOR_DISTRIBUIDO");
    Formato(DataSet, "A_DISTRIBUIR");
}

void TDistribuicaoCustoNota::Q_DistribuicaoCustoAfterOpen(db::TDataSet* DataSet) {
    Formato(DataSet, "VALOR");
}

void TDistribuicaoCustoNota::Q_DistribuicaoCustoAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_NOTA_ENTRADA_CUSTO")
        ->SetValue(ProximoSequencial("DURNA_MAT.SQ_NOTA_ENTRADA_CUSTO"));
    DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(Cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
    DataSet->FieldByName("ORIGEM")->SetValue(Variant("M"));
    ReabreTotais();
    DataSet->FieldByName("VALOR")->SetValue(totais().FieldByName("A_DISTRIBUIR")->Value());
}

void TDistribuicaoCustoNota::Q_DistribuicaoCustoAfterScroll(db::TDataSet*) {
    if (nota_.MainTable && Cabecalho("SITUACAO").AsString() != "F")
        ReabreTotais();
}

void TDistribuicaoCustoNota::Q_DistribuicaoCustoBeforePost(db::TDataSet* DataSet) {
    F_NotasEntradaDetalheCusto->RegrasGravacao(*DataSet);
}

bool TDistribuicaoCustoNota::ConfereRateioCusto() {
    // Only a user looking at the distribution is held back; in cents, as the values are stored.
    if (!nota_.TabSheet9->TabVisible() || nota_.PageControl1->ActivePage() != nota_.TabSheet9)
        return true;
    ReabreTotais();
    const double valor = Cabecalho("VALOR_TOTAL").AsFloat(0);
    const double distribuido = totais().FieldByName("VALOR_DISTRIBUIDO")->AsFloat();
    if (Centavos(valor + nota_.dif_mercadoria) == Centavos(distribuido))
        return true;
    MessageDlg(TextosDistribuicao::kRateioPrefixo + rtl::FormatFloat("#,###,##0.00", distribuido) +
                   TextosDistribuicao::kRateioMeio + "\n" + TextosDistribuicao::kRateioValor +
                   rtl::FormatFloat("#,###,##0.00", valor) + TextosDistribuicao::kRateioFim,
               mtError, {mbOK});
    nota_.PageControl1->ActivePage = nota_.TabSheet9;
    if (nota_.DBGrid9->CanFocus())
        nota_.DBGrid9->SetFocus();
    if (!IsEditing(nota_.MainTable))
        nota_.MainTable->Edit();
    return false;
}

void TDistribuicaoCustoNota::SpeedButton11Click(rtl::TObject*) {
    if (Edit2->CanFocus())
        Edit2->SetFocus();
    nota_.SQL = "SELECT /*PRG #1754*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM "
                "DURNA_ger.tabela_rateio t";
    nota_.Result = PesquisaGlobal5(nota_.SQL, 1, 2, 1);
    if (!nota_.Result.IsNull())
        Edit2->Text = nota_.Result.AsString();
}

void TDistribuicaoCustoNota::SpeedButton12Click(rtl::TObject*) {
    RecusaSistemaCusto();
    GravaCabecalho();
    if (Edit2->Text().empty())
        return;
    if (MessageDlg(TextosDistribuicao::kPerguntaTabela + Label39->Caption() + "?", mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    const int64_t tabela = rtl::StrToInt(Edit2->Text());
    {
        auto q =
            NewQuery({" begin     ",
                      "   DURNA_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio,"
                      " :p_sequencial_nota_entrada); ",
                      " end;      "});
        q->ParamByName("p_id_tabela_rateio").SetValue(Variant(tabela));
        q->ParamByName("p_sequencial_nota_entrada").SetValue(Cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
        db::TransactionGuard tx(*q->Database());
        q->ExecSQL();
        tx.Commit();
    }
    db::TQuery* d = nota_.Q_DistribuicaoCusto;
    d->Close();
    d->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
    d->Open();
    ReabreTotais();
}
