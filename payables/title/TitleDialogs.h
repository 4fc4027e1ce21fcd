#pragma once
// What the title form and its pages reach of the dialogs they open: the record dialogs of the cost,
// occurrence and attachment pages (each edits a row of its page's query through the record-edit protocol),
// and the windows a page shows once. The dialogs' own files implement it in TitleDialogs.cpp.
#include <functional>
#include <memory>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"

class ITitlePage;

// A page's record dialog, created with the title form and freed with it.
class ITitleRecordDialog {
public:
    virtual ~ITitleRecordDialog() = default;
    virtual void NovoRegistro(db::TQuery* linhas) = 0;
    virtual void AlteraRegistro(db::TQuery* linhas) = 0;
    // Asks, deletes and applies.
    virtual void ExcluiRegistro(db::TQuery* linhas) = 0;
    // Shows the dialog on a row the page already put in insert or edit.
    virtual vcl::TModalResult ShowModal() = 0;
};

// The cost row's dialog (TF_Titulo_Pagar_Detalhe_Custo).
class ITitleCostDialog : public ITitleRecordDialog {
public:
    // The amount still to distribute, shown as the page shows it.
    virtual vcl::TDBText* DBText12() = 0;
    virtual db::TQuery* Q_ContaContabil() = 0;
    // The unified chart of accounts (plano_contas_unificado = 1).
    virtual bool Unificado() const = 0;
    virtual void verifica_conta_contabil(const rtl::Variant& codigo_empenho) = 0;
};

// The history row's dialog (TF_Titulo_Pagar_Detalhe_Ocorrencia).
class ITitleOccurrenceDialog : public ITitleRecordDialog {
public:
    // The occurrence code's edit, focused when the row is refused.
    virtual vcl::TWinControl* DBEdit1() = 0;
};

// The attachment row's dialog (TF_Titulo_Pagar_Detalhe_Anexos).
class ITitleAttachmentDialog : public ITitleRecordDialog {
public:
    // The full path of the file chosen for the current row; empty when none.
    virtual std::string& ArquivoAnexado() = 0;
};

// The dialogs are created on the title form (owner the application, kept in their globals).
std::unique_ptr<ITitleCostDialog> CriaDialogoCusto(ITitlePage& titulo);
std::unique_ptr<ITitleOccurrenceDialog> CriaDialogoOcorrencia(ITitlePage& titulo);
// gravado runs inside the dialog's save once its row is written.
std::unique_ptr<ITitleAttachmentDialog> CriaDialogoAnexos(ITitlePage& titulo, std::function<void()> gravado);

// The permission error of an occurrence, as the dialog and the page's checks show it.
std::string SemPermissaoOcorrencia(const std::string& descricao);

// The title form's dialogs; empty while the form has none.
struct TitleDialogSet {
    std::unique_ptr<ITitleCostDialog> custo;
    std::unique_ptr<ITitleOccurrenceDialog> ocorrencia;
    std::unique_ptr<ITitleAttachmentDialog> anexos;
};

// The occurrence's whole observation, shown read-only.
void MostraObservacaoOcorrencia(rtl::TComponent* owner, const std::string& texto);
// The incoming note's attachments; false, showing nothing, when it has none.
bool MostraAnexosNotaEntrada(rtl::TComponent* owner, const rtl::Variant& sequencial_nota);
// The incoming note's due dates.
void MostraVencimentosNotaEntrada(int sequencial_nota);
