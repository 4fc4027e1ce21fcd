#pragma once
// The note form's supply-item rows: their update statement and display formats, the rules every save of
// an item passes (before post), what the note recomputes after an item is written, the "Modifica" actions
// that open the item form and the IBS/CBS totals of the items. It lives beside the note form, which owns it.
#include <string>
#include <vector>

#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"

class TF_NotasEntradaDetalhe;
class IFormItemSuprimento;

class TItensNotaEntrada : public rtl::TComponent {
public:
    TItensNotaEntrada(rtl::TComponent* AOwner, TF_NotasEntradaDetalhe& nota);
    std::string ClassName() const override { return "TItensNotaEntrada"; }

    vcl::TSpeedButton* b_modifica_item = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TMenuItem* Modifica3 = nullptr;
    db::TUpdateSQL* Upd_Item_Entrada = nullptr;

    void Q_Item_EntradaAfterOpen(db::TDataSet* DataSet);
    void Q_Item_EntradaBeforePost(db::TDataSet* DataSet);
    void Q_Item_EntradaAfterPost(db::TDataSet* DataSet);
    void Q_Item_EntradaAfterScroll(db::TDataSet* DataSet);
    void b_modifica_itemClick(rtl::TObject* Sender);
    void SpeedButton2Click(rtl::TObject* Sender);
    // Item kind 0 supply, 1 described, 2 livestock species.
    void TotalizaIBSCBSItens(int TipoItem);
    void SOMAICMSST();

    // The supply-item form, created on first use.
    IFormItemSuprimento* FormItem();

private:
    void RecalculaIBSCBS(db::TDataSource* fonte, db::TField* campo, const std::vector<const char*>& campos);
    TF_NotasEntradaDetalhe& nota_;
    IFormItemSuprimento* formItem_ = nullptr;
};

// The NCM check of every item kind: "99…" passes, any other code must be a known fiscal classification
// (digits compared); ends the action silently after its message.
void validaNcm(const std::string& Ncm);
// The supply items' modify statement.
std::string ModificaItemEntradaSQL();

namespace TextosItensNota {
inline constexpr const char* kTitulo = "Atenção";
inline constexpr const char* kDiferidoMaior =
    "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!";
inline constexpr const char* kDiferidoMenor =
    "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!";
inline constexpr const char* kLote = "Quantidade da Nota divergente da Quantidade do Lote!";
inline constexpr const char* kBaseST = "Informe Base Calculo ICMS ST ";
inline constexpr const char* kAliquotaST = "Informe Aliquota ICMS ST ";
inline constexpr const char* kValorST = "Informe Valor ICMS ST ";
inline constexpr const char* kFormatoST =
    "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de "
    "ICMS ST, é Obrigatório Informar o Formato!";
inline constexpr const char* kFormato2 =
    "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
    "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!";
inline constexpr const char* kValorRetido = "Quando ICMS ST Sem Aproveitamento de Crédito for informado o "
                                            "Formato, é Obrigatório Informar o valor de ICMS "
                                            "ST!";
inline constexpr const char* kNotaRemessa =
    "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno "
    "por "
    "Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!";
inline constexpr const char* kCstInvalido = "Código Situação Tributária ICMS inválido!";
inline constexpr const char* kReducao = "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é "
                                        "necessário informar a Aliquota de Redução.";
inline constexpr const char* kBaseDupla = "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a "
                                          "Aliquota Interna referente ao Diferencial de Alíquota.";
inline constexpr const char* kNcm =
    "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!";
} // namespace TextosItensNota
