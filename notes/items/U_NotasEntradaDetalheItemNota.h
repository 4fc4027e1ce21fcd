#pragma once
// The described-item form: a free-text product line of a livestock note typed by hand, with its unit,
// quantity, weight, value, fiscal classification and its ICMS, IPI, PIS/COFINS and IBS/CBS.
#include <string>

#include "forms/notes/items/U_NotasEntradaDetalheItemNota.dfm.h"
#include "notes/items/U_ItemNotaComum.h"
#include "platform/vcl/ExtCtrls.h"

class TF_NotasEntradaDetalheItemNota : public TF_ItemNotaComum,
                                       public TF_NotasEntradaDetalheItemNota_Components {
public:
    TF_NotasEntradaDetalheItemNota(rtl::TComponent* AOwner, INotaEntrada& nota);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItemNota"; }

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
