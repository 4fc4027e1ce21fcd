/*
 * Acts as the point where the rest of the form has an item's tax situation evaluated again. Other
 * pages fill a FlagsSituacao with the bases and values to be recomputed and hand it to
 * VerificaSituacaoItem. Some edits are split between two classes: their Enter handler is declared
 * here and their Exit handler in TPaginaValoresItem, so both sides have to be changed together.
 */
#pragma once
// The situation and code fields of the supply-item form's ICMS, IPI and PIS/COFINS tabs: the tax situations,
// CFOP and credit codes with their lookups, and the field enabling each situation calls for.
#include <functional>
#include <initializer_list>
#include <string>

#include "notes/itemrules/LiberacaoIBSCBS.h"
#include "notes/itemrules/TributacaoItem.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class IRegrasItemSuprimento;
class TContextoItemSuprimento;
struct TEstadoTributosItem;
struct TF_NotasEntradaDetalheItem_Components;

class TPaginaSituacaoItem : public rtl::TComponent {
public:
    // The context, the rules and the tax state are kept as references, so all three must outlive
    // this component.
    TPaginaSituacaoItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx, IRegrasItemSuprimento& regras,
                        TEstadoTributosItem& estado);
    std::string ClassName() const override { return "TPaginaSituacaoItem"; }

    void MarcaCredito(vcl::TDBCheckBox* caixa, bool marcado);
    // The flags are positional and all plain bool, so two swapped arguments still compile.
    // VerificaSituacaoItem takes the same kind of request as named fields.
    void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                           const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                           bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                           bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                           bool atualiza_valor_cofins, bool atualiza_valor_iss,
                           bool atualiza_valor_desoneracao);
    void VerificaSituacaoItem(const FlagsSituacao& f);
    void DBEdit38Enter(rtl::TObject* Sender);
    // TPaginaValoresItem declares the Exit handler for this edit, and likewise for DBEdit47, 52,
    // 53, 54, 58 and 59.
    void DBEdit21Enter(rtl::TObject* Sender);
    void DBEdit47Enter(rtl::TObject* Sender);
    void DBEdit52Enter(rtl::TObject* Sender);
    void DBEdit53Enter(rtl::TObject* Sender);
    void DBEdit54Enter(rtl::TObject* Sender);
    void DBEdit58Enter(rtl::TObject* Sender);
    void DBEdit59Enter(rtl::TObject* Sender);
    std::string OperacaoSTDiefPadrao();
    void DBEdit23Enter(rtl::TObject* Sender);
    void DBEdit23Exit(rtl::TObject* Sender);
    void DBEdit22Enter(rtl::TObject* Sender);
    void DBEdit22Exit(rtl::TObject* Sender);
    void DBEdit38Exit(rtl::TObject* Sender);
    void DBEdit49Exit(rtl::TObject* Sender);
    void DBEdit50Exit(rtl::TObject* Sender);
    void DBEdit51Enter(rtl::TObject* Sender);
    void DBEdit51Exit(rtl::TObject* Sender);
    void b_STributariaClick(rtl::TObject* Sender);
    void b_cfopClick(rtl::TObject* Sender);
    void SpeedButton11Click(rtl::TObject* Sender);
    void b_base_creditoClick(rtl::TObject* Sender);
    void b_tipo_creditoClick(rtl::TObject* Sender);
    void b_sit_pis_cofinsClick(rtl::TObject* Sender);
    void configurarDief(const std::string& p_operacao, const std::string& p_localOperacao,
                        double p_valorImposto);
    void VerificaTrocaSituacaoMonofasica();

private:
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
    IRegrasItemSuprimento& regras_;
    // Held by reference, so a value stored here is visible to every other holder of the same
    // object.
    TEstadoTributosItem& e_;
};
