#pragma once
// What the parts of the payment-instruction form (the theme handlers and the page routines of the banks)
// reach of the form: its controls by name, the instruction and title rows, the slip-field grid, its public
// fields, its named routines and the page routines of the form itself. The form implements it.
#include <functional>
#include <string>

#include "payables/FormControls.h"

namespace db {
class TDataSet;
class TQuery;
class TSQLDataSet;
} // namespace db

class IInstructionForm {
public:
    virtual ~IInstructionForm() = default;

    // The form, the owner of every control the parts find by name.
    virtual rtl::TComponent& FormComponent() = 0;
    template <class T> T& Control(const std::string& nome) {
        return ControleDoForm<T>(FormComponent(), nome);
    }
    // A control by name, nullptr when the form has none.
    rtl::TComponent* Find(const std::string& nome) { return FormComponent().FindComponent(nome); }

    // The instruction row being edited (nullptr before the form is first shown) and its title's row.
    virtual db::TSQLDataSet* Record() = 0;
    virtual db::TDataSet* TitleRow() = 0;
    // The slip-field grid.
    virtual db::TQuery& SlipGrid() = 0;

    // The paying bank's LEIAUTE_PAGFOR, CODIGO_BANCO_FORNECEDOR as the show left it, and the modality the
    // list banks' default routine saw last.
    virtual std::string& Layout() = 0;
    virtual double& ShownSupplierBank() = 0;
    virtual std::string& LastModality() = 0;

    // The statements the form builds at its creation: the GPS payment codes, the Citibank branches and the
    // slip-field line.
    virtual const std::string& GpsCodesSql() const = 0;
    virtual const std::string& CitibankBranchesSql() const = 0;
    virtual const std::string& SlipFieldSql() const = 0;

    // The routines of other themes by name; a routine not registered does nothing when run.
    virtual void Register(const std::string& rotina, std::function<void()> acao) = 0;
    virtual void Run(const std::string& rotina) = 0;

    // The form's own page routines.
    virtual void ShowBankPage() = 0;
    virtual void ShowModalityFields() = 0;
    virtual void LoadSlipFields() = 0;
    virtual void AdjustBillFields(const std::string& letra) = 0;
};
