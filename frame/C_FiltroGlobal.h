#pragma once
// The filter builder of the first family of list forms: a selection criterion typed or built with the
// operator buttons, and sort columns; it answers the new statement text. The criterion is parsed and
// written again, so what is typed can only compare the query's fields with values.
#include <string>
#include <vector>

#include "forms/frame/C_FiltroGlobal.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

// One parameter of the main query: its value, name and data type, in that order.
struct TParametroFiltro {
    rtl::Variant Value;
    std::string Name;
    db::TFieldType DataType = db::ftUnknown;
};

class TF_FiltroGlobal : public vcl::TForm, public TF_FiltroGlobal_Components {
public:
    explicit TF_FiltroGlobal(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_FiltroGlobal"; }

    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;
    std::string ResultCommand;
    int ParametersCount = 0;
    std::vector<TParametroFiltro> ParametersValues;

    // Shows the dialog (or, with Oculto, runs its OK at once) and answers the new statement; on cancel the
    // main query's current text.
    std::string Filtro(db::TSQLDataSet* MainTable, bool Oculto);
    // The pieces the operator buttons append to the criterion.
    std::string Expressao(const std::string& titulo, const std::string& operador);
    std::string ExpressaoLike(int opcao);

    void B_OKClick(rtl::TObject* Sender);
    void B_CancelaClick(rtl::TObject* Sender);
    void B_PeriodoClick(rtl::TObject* Sender);
    void B_AdicionaClick(rtl::TObject* Sender);
    void B_RemoveClick(rtl::TObject* Sender);

private:
    std::string CampoSelecionado() const;
    // A typed value for the selected field; a bad date shows the date message and stops silently.
    std::string Formata(const std::string& value);
    void Acrescenta(const std::string& piece);

    db::TSQLDataSet* MTable = nullptr;
    std::string StrWhere;
};
