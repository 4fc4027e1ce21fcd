#pragma once
// What a title's instruction list asks of the payment-instruction form: to open a row of the list to add,
// change or delete it, the paying bank's payment layout, the copy of the slip fields it decoded, and the two
// edits a refused check puts the focus in.
#include <functional>
#include <memory>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"

class IInstructionEditor {
public:
    virtual ~IInstructionEditor() = default;
    // Through the base form's rights, state and modal dialog.
    virtual void AddInstruction(db::TQuery& list) = 0;
    virtual void ChangeInstruction(db::TQuery& list) = 0;
    virtual void DeleteInstruction(db::TQuery& list) = 0;
    // The row already in insert or edit state, as the devolution mode hands it over.
    virtual void ShowInstruction() = 0;
    virtual std::string PaymentLayout() const = 0;
    // Copies every decoded slip field into the row; empty while the slip pages are not set up.
    virtual std::function<void()> SlipFieldCopy() const = 0;
    virtual void FocusValue() = 0;
    virtual void FocusModality() = 0;
};

// A title form's instruction form (TF_Titulo_Pagar_Detalhe_Modalidade, kept in
// F_Titulo_Pagar_Detalhe_Modalidade), freed with its holder.
class ITitleInstructionForm {
public:
    virtual ~ITitleInstructionForm() = default;
    // The editor, told the title's devolution mode and whether its note is closed.
    virtual IInstructionEditor* Editor(int utiliza_devolucao, bool nota_fechada) = 0;
};

// Creates the form on `owner` over the title row and its instruction list (query and source).
std::unique_ptr<ITitleInstructionForm> CriaFormularioModalidade(rtl::TComponent* owner, db::TDataSet* titulo,
                                                                db::TQuery* instrucoes,
                                                                db::TDataSource* fonte);
