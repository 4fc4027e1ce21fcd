#include "edoc/window/DataFaturamento.h"

#include <cmath>

#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace T = TextosDataFaturamento;

void validarDataFaturamento(rtl::TComponent* /*AOwner*/, const std::string& dataFaturamento,
                            const std::string& dataNota, double codigoEmpresa) {
    const rtl::TDateTime faturamento = std::floor(rtl::StrToDate(dataFaturamento));
    // The query lives for this check only, so it has no owner to free it twice.
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT /*PRG# 6773*/ SITUACAO FROM DURNA_FIS.CONTROLE_DATA_FATURAMENTO"
        " WHERE TRUNC(DATA_FATURAMENTO) = :data_faturamento AND CODIGO_EMPRESA = :codigo_empresa");
    q.ParamByName("data_faturamento").SetValue(rtl::Variant::DateTime(faturamento));
    q.ParamByName("codigo_empresa").SetValue(rtl::Variant(codigoEmpresa));
    q.Open();
    const std::string situacao = q.IsEmpty() ? std::string() : rtl::Trim(q.Fields()[0]->AsString());
    if (situacao.empty() || situacao == "P")
        Refuse(T::kNaoAberta, vcl::mtError);
    if (situacao == "F")
        Refuse(T::kFechada, vcl::mtError);
    // A note without an exit date does not leave on the chosen date either.
    rtl::TDateTime nota = 0;
    if (!rtl::TryStrToDate(dataNota, nota) || std::floor(nota) < faturamento)
        Refuse(T::kOutraData + dataNota + T::kOutraDataMeio + dataFaturamento + ")", vcl::mtError);
    if (std::floor(nota) > faturamento)
        Refuse(T::kDataMovimento + dataNota + T::kDataMovimentoMeio + dataFaturamento, vcl::mtError);
}
