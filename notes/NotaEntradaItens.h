#pragma once
// The note form's supply-item rows: their update statement and display formats, the rules every save of
// an item passes (before post), what the note recomputes after an item is written, the "Modifica" actions
// that open the item form and the IBS/CBS totals of the items. It lives beside the note form, which owns it.
#include <functional>
#include <string>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "frame/U_DURNA_Records.h"
#include "notes/NotaEntradaContrato.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"

class IFormItemSuprimento;

// The item forms of the described, livestock-species and customer-return rows, which live in a target above
// the note form: that target registers a maker once; the note form creates each form once and reuses it.
enum class TTipoFormItem { Descrito, Especie, Devolucao };
class IFormItemNota {
public:
    virtual ~IFormItemNota() = default;
    virtual vcl::TCustomForm& Form() = 0;
    // Opens the form modally on the current row (the record-edit protocol).
    virtual void AlteraItem(db::TSQLDataSet* itens) = 0;
    virtual TOnCommit& OnCommitItem() = 0;
    // The form's IBS/CBS re-check, for the note form's hook.
    virtual TProcRecalcIBSCBS RecalculoIBSCBS() = 0;
};
using TCriaFormItemNota = std::function<IFormItemNota*(INotaEntrada& nota, TTipoFormItem tipo)>;
void RegistraFormItemNota(TCriaFormItemNota cria);

class TItensNotaEntrada : public rtl::TComponent {
public:
    TItensNotaEntrada(rtl::TComponent* AOwner, INotaEntrada& nota);
    std::string ClassName() const override { return "TItensNotaEntrada"; }

    // An item save changed its row, and the save went through: the note then totals and saves its header.
    bool v_AlterouQuery = false;
    bool v_ConfirmaAlteracao = false;

    vcl::TSpeedButton* b_modifica_item = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    // The species and return tabs' buttons; the note form binds their clicks to the handlers below.
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TSpeedButton* b_modifica_item_devolucao = nullptr;
    vcl::TMenuItem* Modifica3 = nullptr;
    vcl::TMenuItem* MenuItem4 = nullptr;
    db::TUpdateSQL* Upd_Item_Entrada = nullptr;
    db::TUpdateSQL* Upd_ItemNota = nullptr;
    db::TUpdateSQL* Upd_ItemEspecieNota = nullptr;
    db::TUpdateSQL* Upd_Item_Devolucao = nullptr;

    void Q_Item_EntradaAfterOpen(db::TDataSet* DataSet);
    void Q_Item_EntradaBeforePost(db::TDataSet* DataSet);
    void Q_Item_EntradaAfterPost(db::TDataSet* DataSet);
    void Q_Item_EntradaAfterScroll(db::TDataSet* DataSet);
    void b_modifica_itemClick(rtl::TObject* Sender);
    void SpeedButton2Click(rtl::TObject* Sender);
    void SpeedButton3Click(rtl::TObject* Sender);
    void b_modifica_item_devolucaoClick(rtl::TObject* Sender);
    void Q_ItemNotaServicoBeforePost(db::TDataSet* DataSet);
    void Q_ItemEspecieNotaBeforePost(db::TDataSet* DataSet);
    void Q_ItemEspecieNotaAfterPost(db::TDataSet* DataSet);
    void Q_Item_DevolucaoBeforePost(db::TDataSet* DataSet);
    void Q_Item_DevolucaoAfterPost(db::TDataSet* DataSet);
    // The described item form's OnCommit: the note's taxes from its described items, in the form's
    // transaction.
    void GeraTributacaoGadoAvulsa(uint8_t Status);
    // Item kind 0 supply, 1 described, 2 livestock species.
    void TotalizaIBSCBSItens(int TipoItem);
    void SOMAICMSST();

    // The supply-item form, created on first use.
    IFormItemSuprimento* FormItem();
    // The form of the other kinds, created on first use; nullptr when none is registered.
    IFormItemNota* FormItem(TTipoFormItem tipo);

private:
    void RecalculaIBSCBS(db::TDataSource* fonte, db::TField* campo, const std::vector<const char*>& campos);
    // Opens the kind's form on the row; false when there is nothing to open.
    void VerificaDiferido(db::TDataSet* DataSet);
    bool AbreFormItem(TTipoFormItem tipo, vcl::TSpeedButton* botao, db::TQuery* itens);
    INotaEntrada& nota_;
    IFormItemSuprimento* formItem_ = nullptr;
    IFormItemNota* formasItem_[3] = {};
};

// The NCM check of every item kind: "99…" passes, any other code must be a known fiscal classification
// (digits compared); ends the action silently after its message.
void validaNcm(const std::string& Ncm);
// The supply items' modify statement.
std::string ModificaItemEntradaSQL();
// The other kinds' statements.
std::string ModificaItemNotaSQL();
std::string InsereItemNotaSQL();
std::string ModificaItemEspecieSQL();
std::string InsereItemEspecieSQL();
std::string ModificaItemDevolucaoSQL();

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
inline constexpr const char* kSemCfop =
    "Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !";
inline constexpr const char* kNcm =
    "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!";
} // namespace TextosItensNota
