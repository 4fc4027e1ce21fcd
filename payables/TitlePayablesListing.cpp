#include "payables/TitlePayablesListing.h"

#include "frame/U_DURNA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

namespace {

constexpr const char* kFormatoValor = "##,##0.00";
constexpr const char* kFormatoEmissao = "mm/dd/yyyy h:nn:ss";
constexpr const char* kCamposTotais[] = {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_PAGO"};

} // namespace

TTitlePayablesListing::TTitlePayablesListing(rtl::TComponent* AOwner) : TF_Relatorio_Default(AOwner) {
    vcl::ReadFormResource(*this, TTitlePayablesListing_Components::kResourceName,
                          TTitlePayablesListing_Components::Fields());
    vcl::BindHandlers(
        *this,
        {
            {&TTitlePayablesListing::BeforePrint, &TTitlePayablesListing::ppRelatorioBeforePrint},
            {"ppDetailBand", &report::TQRBand::BeforePrint, &TTitlePayablesListing::ppDetailBandBeforePrint},
            {"ppSummaryBand", &report::TQRBand::BeforePrint,
             &TTitlePayablesListing::ppSummaryBandBeforePrint},
        });
}

void TTitlePayablesListing::SetTitulos(db::TDataSet* titulos) {
    DataSet = titulos;
    for (report::TQRPrintable* item : ppDetailBand->Items())
        if (auto* campo = dynamic_cast<report::TQRDBText*>(item))
            campo->DataSet = titulos;
}

void TTitlePayablesListing::ppRelatorioBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipo();
    ppUsuario->Caption = "Usuário: " + UsuarioBanco();
    ppEmissao->Caption = rtl::FormatDateTime(kFormatoEmissao, rtl::Now());
    totais_ = {};
}

void TTitlePayablesListing::ppDetailBandBeforePrint(report::TQRBand*, bool&) {
    for (size_t i = 0; i < totais_.size(); ++i)
        totais_[i] += DataSet->FieldByName(kCamposTotais[i])->AsFloat();
}

void TTitlePayablesListing::ppSummaryBandBeforePrint(report::TQRBand*, bool&) {
    report::TQRLabel* rotulos[] = {ppTotalValor, ppTotalAberto, ppTotalAtualizado, ppTotalPago};
    for (size_t i = 0; i < totais_.size(); ++i)
        rotulos[i]->Caption = rtl::FormatFloat(kFormatoValor, totais_[i]);
}

void TTitlePayablesListing::SetCabecalho(const CabecalhoListagem& c) {
    ppAbertos->Checked = c.Abertos;
    ppLiquidados->Checked = c.Liquidados;
    ppVencidos->Checked = c.Vencidos;
    ppPagFor->Checked = c.PagFor;
    ppNomeEmpresa->Caption = c.Empresa;
}

IListagemTitulos& Listagem(TTitlePayablesListing& relatorio) {
    return relatorio;
}
