#pragma once
// The filter builder of the second family of list forms: rows of field, operator, values and connector,
// written between the query's WHERE and ORDER BY comment lines. Each row's field and operator must be one
// of the lists and its values are written as literals or checked numbers.
#include <string>
#include <vector>

#include "forms/frame/C_FiltroGlobal2.dfm.h"
#include "frame/SqlRewrite.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

// Gives an empty criteria query and its update object their statements; the rows stay in memory.
void PreparaCriterio(db::TQuery* query, db::TUpdateSQL* update);
// The rows of an open criteria query, first to last.
std::vector<SqlRewrite::TCriterioRow> LeCriterios(db::TDataSet* query);
// Replaces the rows of `to` by those of `from`, field by field in column order.
void CopiaCriterios(db::TDataSet* from, db::TDataSet* to);

class TF_FiltroGlobal2 : public vcl::TForm, public TF_FiltroGlobal2_Components {
public:
    explicit TF_FiltroGlobal2(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_FiltroGlobal2"; }

    bool OK = false;

    // Shows the dialog; on OK rewrites and reopens MTable when the criterion passes the test.
    void Filtro(db::TSQLDataSet* MTable);
    void Q_CriterioAfterInsert(db::TDataSet* DataSet);

private:
    void Aplica(db::TSQLDataSet* MTable);
    void AjustaValores();
    void OperadorChange(db::TField* Sender);

    std::vector<rtl::Variant> ParametersValues;
    std::vector<db::TFieldType> ParametersTypes;
    std::string CampoDefault;
};
