#pragma once
// What the incoming-note form reaches of accounts payable: the payables list as the holder of the title
// dataset, and the title form it creates. The note form creates the list hidden, raises or opens a note's
// titles through its dataset and shows the title form on the current one.
#include "platform/db/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

// The title form (TF_Titulo_Pagar_Detalhe), owned by the list.
class ITituloPagarDetalhe {
public:
    virtual ~ITituloPagarDetalhe() = default;
    // The new-record button and menu item; the caller hides or disables them and clears the shortcut.
    virtual vcl::TSpeedButton* B_Novo() = 0;
    virtual vcl::TMenuItem* Novo1() = 0;
    // The origin group on ORIGEM; the caller makes it read-only.
    virtual vcl::TDBRadioGroup* RG_Origem() = 0;
    // Set true before the form is shown on a title raised from a note.
    virtual void SetAtivaOuDesativa(bool ativa) = 0;
    // Deletes the dataset's current title through the record-edit protocol (asks, applies, commits).
    virtual void ExcluiRegistro(db::TQuery* titulos) = 0;
    // Shows the form modally on the list's current title (a new one included).
    virtual vcl::TModalResult ShowModal() = 0;
};

// The payables list (TF_Titulo_Pagar, caption "Título a Pagar"), never shown by the note form.
class ITituloPagar {
public:
    virtual ~ITituloPagar() = default;
    // The companies the user may access, with 0 "<Todas>"; open it before using the titles.
    virtual db::TQuery* Q_Empresa() = 0;
    // The titles (cached updates). Columns a new row takes from the note: SEQUENCIAL_NOTA_ENTRADA,
    // CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, the three dates, CODIGO_INDICE, ORIGEM, VALOR,
    // NUMERO_TITULO_BANCO, CODIGO_EMPENHO, NUMERO_TITULO, the species' columns and RAZAO_SOCIAL_FORNECEDOR.
    virtual db::TQuery* Q_TituloPagar() = 0;
    // Opens the titles on a key no title has, before a note's title is inserted.
    virtual void AbreParaNovoTitulo() = 0;
    // Opens one title with every status; empty when the user may not see it.
    virtual void AbreTitulo(const rtl::Variant& chave) = 0;
    // The list's `titulo`: true before a title raised from a note is inserted.
    virtual void SetTitulo(bool titulo) = 0;
    // The modify button: the title form on the current title.
    virtual void B_AlteraClick() = 0;
    virtual ITituloPagarDetalhe& F_Titulo_Pagar_Detalhe() = 0;
};

// Creates the list (owner the application, kept in F_Titulo_Pagar) with its title form; releasing the
// reference frees both.
vcl::TInterfaceRef<ITituloPagar> CriaTituloPagar();
