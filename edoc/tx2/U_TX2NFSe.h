#pragma once
// The RPS (NFS-e) TX2 builder of the in-process manager: one "INCLUIRRPS" … "SALVARRPS" block per note in
// the standard layout, or in the layout of the city "BIRIGUI" with its instalments (only with two or more
// receivable titles) and its service lines; then the e-mail lines. The print data carries the titles'
// number, total, due date, the total in words and the billing address.
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"

class TTX2NFe;

class TTX2NFSe : public rtl::TComponent {
public:
    explicit TTX2NFSe(rtl::TComponent* owner);
    std::string ClassName() const override { return "TTX2NFSe"; }

    // The window's NF-e builder: the user's print preference and the copy of the text on the note.
    TTX2NFe* TX2 = nullptr;
    // The issuing company's city (`cidade` of the window's parameters); it picks the layout.
    std::string cidade;

    db::TQuery *Q_TagsNFSe, *Q_TagsNFSeBirigui, *Q_FaturaNFSe, *Q_ItensNFSeBirigui, *Q_DadosImpressaoNFSe;

    // Fills the record's text list (which the caller frees) for `nota.id_nota` and stores it on the note.
    void gerarNFSe(TNFe& nota);
    // "IMPRESSORA=" + the user's printer, unless the user has no preference row, does not print through
    // the manager (0), or does (1) with the first printer of the company's list chosen.
    void adicionarImpressoraNFSe(TNFe& nota);
    // The print data; null without receivable titles.
    rtl::Variant dadosImpressao(int32_t id_nota_fiscal);

private:
    // The saved printer chooses the first entry of the company's printer list (IMPRESSORAS_EDOC).
    bool impressoraPadraoEdoc(const std::string& impressora) const;
    void standard(TNFe& nota, const rtl::Variant& dados);
    void birigui(TNFe& nota, const rtl::Variant& dados);
};

// The city has the "BIRIGUI" layout: it equals "BIRIGUI" exactly.
bool layoutBirigui(const std::string& cidade);
