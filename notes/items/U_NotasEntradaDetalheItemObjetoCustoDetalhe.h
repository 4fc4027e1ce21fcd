#pragma once
// One allocation row of a supply item: its value, commitment (a ledger account under the unified chart),
// asset and cost object, and for fuel the odometer reading, with the lookups and checks of each code against
// the user's grants, the note's company and the account's cost-object rules, and what is allocated so far.
// Its data controls edit the supply-item form's allocation rows and show its totals.
#include <string>

#include "forms/notes/items/U_NotasEntradaDetalheItemObjetoCustoDetalhe.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaDetalheItemObjetoCustoDetalhe
    : public TF_DetailGrid2,
      public TF_NotasEntradaDetalheItemObjetoCustoDetalhe_Components {
public:
    explicit TF_NotasEntradaDetalheItemObjetoCustoDetalhe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItemObjetoCustoDetalhe"; }

    // 1 when the chart of accounts is unified: the commitment field holds a ledger account.
    int plano_contas_unificado = 0;
    // The note's header row, which gives the company, and the totals the dialog reopens.
    db::TDataSet* Nota = nullptr;
    db::TQuery* Totais = nullptr;
    // The supply item, whose material, stock location and note a new row takes.
    db::TDataSet* Item = nullptr;

    void FormShow(rtl::TObject* Sender);
    void Atualiza_Valores(rtl::TObject* Sender);
    void verifica_conta_contabil(const rtl::Variant& codigo_empenho);
    void b_objeto_custoClick(rtl::TObject* Sender);
    void b_empenhoClick(rtl::TObject* Sender);
    void b_equipamentoClick(rtl::TObject* Sender);
    void DBEdit1Exit(rtl::TObject* Sender);
    void DBEdit2Exit(rtl::TObject* Sender);
    void DBEdit4Exit(rtl::TObject* Sender);
    void DBEdit1KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit2KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit4KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

    // The defaults and checks an allocation row passes before it is stored; a refusal shows its message and
    // aborts.
    void RegrasGravacao(db::TDataSet& Linha);

private:
    rtl::Variant Campo(const char* nome) const;
    rtl::Variant Empresa() const;
    bool Unificado() const { return plano_contas_unificado == 1; }
    int64_t ObjetosDaConta() const;
    bool MaterialCombustivel();
    // The cost-object edit and its button, open or locked by the account.
    void LiberaObjeto(bool livre);
};

extern TF_NotasEntradaDetalheItemObjetoCustoDetalhe* F_NotasEntradaDetalheItemObjetoCustoDetalhe;

namespace TextosObjetoCustoItem {
inline constexpr const char* kCaption = "Detalhes da Distribuição Financeira";
inline constexpr const char* kEmpenhoNaoPermitido = "Empenho não cadastrado ou não permitido para o usuário!";
inline constexpr const char* kEmpenhoDesativado = "Empenho Desativado!!";
inline constexpr const char* kEmpenhoFinanceiro = "Empenho não ativado para Financeiro!!";
inline constexpr const char* kObjetoNaoPermitido =
    "Objeto Custo não cadastrado ou não permitido para o usuário!";
inline constexpr const char* kObjetoInativo = "Objeto de Custo não esta Ativo!!";
inline constexpr const char* kBemNaoLocalizado = "ATENÇÃO: O Bem não foi localizado !";
inline constexpr const char* kBemInativo = "ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!";
inline constexpr const char* kObjetoDaConta =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
inline constexpr const char* kContaInvalida =
    "Conta Contábil inválida ou não visível no Módulo Financeiro! É "
    "necessário configurá-la no cadastro de Plano de Contas! ";
inline constexpr const char* kContaContabil = "Conta Contábil";
inline constexpr const char* kEmpenho = "Empenho";
} // namespace TextosObjetoCustoItem
