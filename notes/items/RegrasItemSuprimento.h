#pragma once
// The rules of the supply-item form that the edits of every tab end in: the item's values and unit price,
// the situation rules and the relief, which the form and its pages share, and the tax pages themselves.
#include "notes/itemrules/TributacaoItem.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/DBCtrls.h"

class TPaginaDifalItem;
class TPaginaIBSCBSItem;
class TPaginaIVAItem;
class TPaginaMonofasicaItem;
class TPaginaSituacaoItem;
class TPaginaValoresItem;

class IRegrasItemSuprimento {
public:
    virtual ~IRegrasItemSuprimento() = default;
    virtual void Valor_Total_Item(rtl::TObject* Sender) = 0;
    virtual void Valor_Total(rtl::TObject* Sender) = 0;
    virtual void Valor_Unitario(rtl::TObject* Sender) = 0;
    // The three situation codes of the row and the flags by name.
    virtual void VerificaSituacaoItem(const FlagsSituacao& flags) = 0;
    // Unticks a release box, or runs its handler when it is unticked already: the handler runs once.
    virtual void DesmarcaLiberacao(vcl::TDBCheckBox* caixa) = 0;
    virtual void CalculaDesoneracao() = 0;
    virtual void HabilitaDesoneracao(vcl::TDBEdit* EdtAliquota, vcl::TDBEdit* EdtValor,
                                     double PossuiRegimeEspecial) = 0;
    virtual void HabilitaIcmsDestacado(int tipo) = 0;
    virtual DeducaoPisCofins DeducoesPisCofins() const = 0;
    // The tax pages, which reach one another through the form.
    virtual TPaginaSituacaoItem& PaginaDeSituacao() = 0;
    virtual TPaginaValoresItem& PaginaDeValores() = 0;
    virtual TPaginaMonofasicaItem& PaginaDeMonofasica() = 0;
    virtual TPaginaDifalItem& PaginaDeDifal() = 0;
    virtual TPaginaIBSCBSItem& PaginaDeIBSCBS() = 0;
};
