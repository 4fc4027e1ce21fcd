#pragma once
// The cost line dialog: value, commitment (or ledger account under the unified chart), cost object,
// observation and accounting history of one row of the title form's Q_Custo_Titulo_Pagar, with the lookups
// and checks of its codes and the account they lead to. The checks of the post belong to the title form.
#include <string>

#include "forms/payables/title/U_Titulo_Pagar_Detalhe_Custo.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class ITitlePage;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2, public TF_Titulo_Pagar_Detalhe_Custo_Components {
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Custo"; }

    int plano_contas_unificado = 0;
    // The title form whose cost row the dialog edits; binds the controls to its data sources.
    void LigaTitulo(ITitlePage& titulo);

    void verifica_conta_contabil(const rtl::Variant& codigo_empenho);

    void FormShow(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void B_GravaClick(rtl::TObject* Sender);
    void b_empenhoClick(rtl::TObject* Sender);
    void DBEdit3KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit3Exit(rtl::TObject* Sender);
    void b_objetoClick(rtl::TObject* Sender);
    void DBEdit2KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit2Exit(rtl::TObject* Sender);
    void btn_historicoClick(rtl::TObject* Sender);
    void DBEdit4KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit4Exit(rtl::TObject* Sender);

private:
    ITitlePage* titulo_ = nullptr;
    db::TDataSet& Linha() const;
    rtl::Variant Campo(const char* nome) const;
    rtl::Variant Empresa() const;
    bool Unificado() const { return plano_contas_unificado == 1; }
    bool VariosObjetos() const;
    int UtilizaDevolucao() const;
    void Edita();
    void MostraConta(const std::string& sql);
    [[noreturn]] void Recusa(const char* texto, vcl::TWinControl* foco);
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;

namespace TextosCustoTitulo {
inline constexpr const char* kContaContabil = "Conta Contábil";
inline constexpr const char* kEmpenho = "Empenho";
inline constexpr const char* kContaNaoEncontrada =
    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
    "para o módulo financeiro! Verifique o cadastro de Conta Contábil!";
inline constexpr const char* kEmpenhoNaoEncontrado =
    "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
    "não ser um empenho financeiro! Verifique no cadastro de empenho!";
inline constexpr const char* kObjetoDaConta =
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
    "ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!";
inline constexpr const char* kObjetoDoEmpenho =
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
    "ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!";
inline constexpr const char* kCadastreEmpenho = "Cadastre um empenho válido!";
} // namespace TextosCustoTitulo
