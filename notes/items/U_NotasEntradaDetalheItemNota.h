#pragma once
// The described-item form: a free-text product line of a livestock note typed by hand, with its unit,
// quantity, weight, value, fiscal classification and its ICMS, IPI, PIS/COFINS and IBS/CBS.
#include <string>

#include "notes/items/U_ItemNotaComum.h"
#include "platform/vcl/ExtCtrls.h"

class TF_NotasEntradaDetalheItemNota : public TF_ItemNotaComum {
public:
    TF_NotasEntradaDetalheItemNota(rtl::TComponent* AOwner, TF_NotasEntradaDetalhe& nota);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItemNota"; }

    vcl::TPanel* Panel1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr; // description
    vcl::TDBEdit* DBEdit2 = nullptr; // unit
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;  // quantity
    vcl::TDBEdit* DBEdit4 = nullptr;  // weight
    vcl::TDBEdit* DBEdit5 = nullptr;  // unit value
    vcl::TDBText* DBText1 = nullptr;  // total
    vcl::TDBEdit* DBEdit11 = nullptr; // fiscal classification
    vcl::TSpeedButton* b_classificacao_fiscal = nullptr;
    vcl::TDBEdit* DBEdit12 = nullptr; // NCM
    vcl::TDBText* txtCfop = nullptr;
    vcl::TTabSheet* tbsICMS = nullptr;
    vcl::TDBEdit* DBEdit9 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;
    vcl::TDBEdit* dbeValorIcms = nullptr;
    vcl::TDBEdit* Edt_IcmsDiferido = nullptr;
    vcl::TTabSheet* tbsIPI = nullptr;
    vcl::TDBEdit* DBEdit10 = nullptr;
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TDBEdit* DBEdit8 = nullptr;
    vcl::TDBEdit* dbeValorIpi = nullptr;
    vcl::TTabSheet* tbsPisCofins = nullptr;
    vcl::TDBEdit* dbeBaseCreditoPisCofins = nullptr;
    vcl::TSpeedButton* btnBaseCreditoPisCofins = nullptr;
    vcl::TDBEdit* dbeTipoCreditoPisCofins = nullptr;
    vcl::TSpeedButton* btnTipoCreditoPisCofins = nullptr;
    vcl::TDBEdit* dbeSituacaoTributariaPisCofins = nullptr;
    vcl::TSpeedButton* btnSituacaoTributariaPisCofins = nullptr;
    vcl::TDBEdit* dbeBaseCalculoPisCofins = nullptr;
    vcl::TDBEdit* dbeAliquotaPis = nullptr;
    vcl::TDBEdit* dbeAliquotaCofins = nullptr;
    vcl::TDBEdit* dbeCreditoPresumidoPisCofins = nullptr;
    vcl::TDBEdit* dbeValorPis = nullptr;
    vcl::TDBEdit* dbeValorCofins = nullptr;

    void FormShow(rtl::TObject* Sender);
    void DBEdit2Exit(rtl::TObject* Sender);
    void DBEdit11Exit(rtl::TObject* Sender);
    void dbeBaseCreditoPisCofinsExit(rtl::TObject* Sender);
    void dbeTipoCreditoPisCofinsExit(rtl::TObject* Sender);
    void DBEdit9Exit(rtl::TObject* Sender);
    void DBEdit10Exit(rtl::TObject* Sender);
    void dbeSituacaoTributariaPisCofinsExit(rtl::TObject* Sender);
    void ValorEnter(rtl::TObject* Sender);
    void ValorExit(rtl::TObject* Sender);
    void DBEdit6Exit(rtl::TObject* Sender);
    void DBEdit8Exit(rtl::TObject* Sender);
    void dbeAliquotaPisExit(rtl::TObject* Sender);
    void dbeAliquotaCofinsExit(rtl::TObject* Sender);
    void pcTrbutacaoChange(rtl::TObject* Sender);

protected:
    EntradaIBSCBS EntradasIBSCBS() override;

private:
    // The situation's code as stored (text), which the fiscal table keys.
    void verifica_situacao_pis_cofins(const rtl::Variant& Situacao);
    double vTotal_old = 0;
    double vTotal_new = 0;
};

extern TF_NotasEntradaDetalheItemNota* F_NotasEntradaDetalheItemNota;

namespace TextosItemNota {
inline constexpr const char* kCaptionDescrito = "Detalhe dos Itens  da Nota de Entrada";
inline constexpr const char* kIpiInvalido = "Situação Tributária do IPI inválida!";
} // namespace TextosItemNota
