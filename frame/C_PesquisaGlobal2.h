#pragma once
// The second lookup dialog: wraps the caller's statement in an outer select and filters it by one field,
// operator and value, or sorts it by a clicked title. The fifth lookup shares this frame.
#include <string>
#include <utility>
#include <vector>

#include "forms/frame/C_PesquisaGlobal2.dfm.h"
#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

enum pgStyle { pgSingle, pgWordSearch };

// The frame of the second and fifth lookups: the outer select, the field and operator lists, the search
// and the title-click sort. Each lookup's resource holds the whole dialog, its operator list among it.
// Values bound by name into a lookup's statement, kept for every search and title sort of the session.
using TValoresNomeados = std::vector<std::pair<std::string, rtl::Variant>>;

// C is the lookup's generated struct; the frame is built for the second and the fifth lookup.
template <class C>
class TPesquisaGlobalFiltrada : public vcl::TForm,
                                public BaseForms::TPesquisaComum<TPesquisaGlobalFiltrada<C>, C> {
public:
    using vcl::TForm::TForm;

    // The comparison part of the search condition.
    std::string Predicado(const std::string& operador, const std::string& valor) const;

    void DBGrid1TitleClick(vcl::TColumn* Column);

protected:
    // Binds the frame's handlers once the lookup read its resource.
    void BindFilteredHandlers();
    rtl::Variant Abre(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      pgStyle Style, const std::string& OrderField, const TValoresNomeados& Valores = {});
    // The search of the dialog; answers false when nothing was searched.
    bool Pesquisa();
    void FormKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    virtual void Preparado() {}
    virtual void DepoisDaPesquisa() {}

    vcl::TControl* BotaoPesquisa = nullptr;
    bool Variante5 = false;

private:
    void Reabre(const SqlRewrite::Lines& lines);
    void LigaValores();
    TValoresNomeados valores_;
};

class TF_PesquisaGlobal2 : public TPesquisaGlobalFiltrada<TF_PesquisaGlobal2_Components> {
public:
    explicit TF_PesquisaGlobal2(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_PesquisaGlobal2"; }

    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      pgStyle Style);
    // The same with values bound by name into the statement, for its searches and sorts as well.
    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      pgStyle Style, const TValoresNomeados& Valores);
    void B_PesquisaClick(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
