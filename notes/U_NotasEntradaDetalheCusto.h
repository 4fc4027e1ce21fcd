#pragma once
// The row form of a note's financial distribution: commitment (or ledger account under the unified chart),
// cost object, account and value of one row of the note form's Q_DistribuicaoCusto, with the lookups and
// checks of its fields and the rules its save follows.
#include <string>

#include "forms/notes/U_NotasEntradaDetalheCusto.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaDetalheCusto : public TF_DetailGrid2, public TF_NotasEntradaDetalheCusto_Components {
public:
    explicit TF_NotasEntradaDetalheCusto(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheCusto"; }

    int plano_contas_unificado = 0;
    // The exits of the code edits check only once the form has shown.
    bool vchecaFormShow = false;
    // The note's header row, which gives the company.
    db::TDataSet* Nota = nullptr;

    void FormShow(rtl::TObject* Sender);
    void b_empenhoClick(rtl::TObject* Sender);
    void DBEdit2Exit(rtl::TObject* Sender);
    void b_ObjetoCustoClick(rtl::TObject* Sender);
    void DBEdit1Exit(rtl::TObject* Sender);
    void b_ContaContabilClick(rtl::TObject* Sender);
    void DBEdit3Exit(rtl::TObject* Sender);
    void DBEdit2KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit1KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit3KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void verifica_conta_contabil(const rtl::Variant& codigo_empenho);

    // The rules a row passes before it is written; a refusal shows its message and aborts.
    void RegrasGravacao(db::TDataSet& Linha);

private:
    rtl::Variant Campo(const char* nome) const;
    rtl::Variant Empresa() const;
    bool Unificado() const { return plano_contas_unificado == 1; }
    bool PorConta() const;
    void ContaPeloEmpenho();
};

extern TF_NotasEntradaDetalheCusto* F_NotasEntradaDetalheCusto;

namespace TextosCusto {
inline constexpr const char* kContaNaoEncontrada =
    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
    "para o módulo financeiro! Verifique o cadastro de Conta Contábil!";
inline constexpr const char* kEmpenhoNaoEncontrado =
    "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
    "não ser um empenho financeiro! Verifique no cadastro de empenho!";
inline constexpr const char* kObjetoNaoPermitido =
    "Objeto Custo não cadastrado ou não permitido para o usuário!";
inline constexpr const char* kObjetoInativo = "Objeto de Custo não esta Ativo!!";
inline constexpr const char* kContaInativa = "Conta contábil não cadastrada ou inativa!";
inline constexpr const char* kParEmpenho =
    "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!";
inline constexpr const char* kParConta =
    "Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!";
inline constexpr const char* kGrupo =
    "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !";
inline constexpr const char* kContaInvalida = "Conta Contábil inválida !";
inline constexpr const char* kContaNivel = "Conta Contábil não é do último nível !";
inline constexpr const char* kContaContabil = "Conta Contábil";
inline constexpr const char* kEmpenho = "Empenho";
} // namespace TextosCusto
