#pragma once
// The note form's "Financeiro" page: the note's financial distribution rows with their update statement,
// totals and row form, the add, modify and delete buttons and menu with the rights they need, the
// distribution by an apportionment table, and the check that the distribution adds up to the note's value
// when the form closes. It lives beside the note form, which owns it.
#include <string>

#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaDetalhe;
class TF_NotasEntradaDetalheCusto;

class TDistribuicaoCustoNota : public rtl::TComponent {
public:
    TDistribuicaoCustoNota(rtl::TComponent* AOwner, TF_NotasEntradaDetalhe& nota);
    std::string ClassName() const override { return "TDistribuicaoCustoNota"; }

    vcl::TSpeedButton* b_AdicionaCusto = nullptr;
    vcl::TSpeedButton* b_ModificaCusto = nullptr;
    vcl::TSpeedButton* b_ExcluiCusto = nullptr;
    vcl::TMenuItem* MenuItem6 = nullptr;
    vcl::TMenuItem* MenuItem7 = nullptr;
    vcl::TMenuItem* MenuItem8 = nullptr;
    vcl::TEdit* Edit2 = nullptr;
    vcl::TSpeedButton* SpeedButton11 = nullptr;
    vcl::TSpeedButton* SpeedButton12 = nullptr;
    vcl::TLabel* Label39 = nullptr;
    db::TUpdateSQL* Upd_DistribuicaoCusto = nullptr;
    TF_NotasEntradaDetalheCusto* F_NotasEntradaDetalheCusto = nullptr;

    void b_AdicionaCustoClick(rtl::TObject* Sender);
    void b_ModificaCustoClick(rtl::TObject* Sender);
    void b_ExcluiCustoClick(rtl::TObject* Sender);
    void DBGrid9DblClick(rtl::TObject* Sender);
    void DBGrid9TitleClick(vcl::TColumn* Column);
    void Q_Total_CustoAfterOpen(db::TDataSet* DataSet);
    void Q_DistribuicaoCustoAfterOpen(db::TDataSet* DataSet);
    void Q_DistribuicaoCustoAfterInsert(db::TDataSet* DataSet);
    void Q_DistribuicaoCustoAfterScroll(db::TDataSet* DataSet);
    void Q_DistribuicaoCustoBeforePost(db::TDataSet* DataSet);
    void SpeedButton11Click(rtl::TObject* Sender);
    void SpeedButton12Click(rtl::TObject* Sender);
    // The close's check; false when the distribution does not add up (after its message).
    bool ConfereRateioCusto();

private:
    rtl::Variant Cabecalho(const char* nome) const;
    void ReabreTotais();
    void GravaCabecalho();
    void RecusaSistemaCusto();
    void RecusaOrigemItem();
    // The employee's right on distribution rows and on those of approved or visaed titles.
    void ExigeDireitos(const char* semDireito, const char* aprovados, bool linhas);
    db::TDataSet& totais() const;
    TF_NotasEntradaDetalhe& nota_;
};

namespace TextosDistribuicao {
inline constexpr const char* kSistemaCusto = "Data de Entrada menor que a Data do Sistema de Custo!!!";
inline constexpr const char* kSemSaldo = "Não há mais Saldo a ser Distribuído!!!";
inline constexpr const char* kOrigemItem =
    "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. "
    "Por favor, altere a distribuição pelo item !";
inline constexpr const char* kAlterar =
    "Usuário não possui permissão para alterar a Distribuição Financeira !";
inline constexpr const char* kAlterarAprovados = "Usuário não possui permissão para alterar a Distribuição "
                                                 "Financeira de Títulos Aprovados ou Vistados !";
inline constexpr const char* kExcluir =
    "Usuário não possui permissão para excluir a Distribuição Financeira !";
inline constexpr const char* kExcluirAprovados = "Usuário não possui permissão para excluir a Distribuição "
                                                 "Financeira de Títulos Aprovados ou Vistados !";
inline constexpr const char* kAtencao = "Atenção";
inline constexpr const char* kRateioPrefixo = "O total do rateio custo ( ";
inline constexpr const char* kRateioMeio = " ) não confere com o ";
inline constexpr const char* kRateioValor = "valor da nota ( ";
inline constexpr const char* kRateioFim = " ) !";
inline constexpr const char* kPerguntaTabela = "Deseja incluir a Distribuição Financeira com base na Tabela ";
} // namespace TextosDistribuicao
