#pragma once
// The livestock-species item form of a note generated automatically: the species with its quantity and
// value shown, its fiscal operation checked against the note's states, and its taxes recomputed from the
// total by the tax situations.
#include <string>

#include "forms/notes/items/U_NotasEntradaDetalheItemEspecie.dfm.h"
#include "notes/items/U_ItemNotaComum.h"
#include "platform/vcl/ExtCtrls.h"

class TF_NotasEntradaDetalheItemEspecie : public TF_ItemNotaComum,
                                          public TF_NotasEntradaDetalheItemEspecie_Components {
public:
    TF_NotasEntradaDetalheItemEspecie(rtl::TComponent* AOwner, INotaEntrada& nota);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItemEspecie"; }

    void FormShow(rtl::TObject* Sender);
    // Field enabling by the three situations and the bases and values recomputed from the total.
    void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                           const std::string& situacao_pis_cofins, bool pergunta, bool atualiza,
                           bool atualiza_base_ipi, bool atualiza_valor_ipi, bool atualiza_pis_cofins);
    void DBEdit1Exit(rtl::TObject* Sender);
    void DBEdit5Exit(rtl::TObject* Sender);
    void DBEdit18Exit(rtl::TObject* Sender);
    void DBEdit20Exit(rtl::TObject* Sender);
    void DBEdit38Exit(rtl::TObject* Sender);
    void DBEdit49Exit(rtl::TObject* Sender);
    void DBEdit50Exit(rtl::TObject* Sender);
    void DBEdit51Exit(rtl::TObject* Sender);
    void ValorExit(rtl::TObject* Sender);

protected:
    EntradaIBSCBS EntradasIBSCBS() override;

private:
    // The re-check with the row's situations, every value recomputed.
    void Reverifica();
    bool Mudou(const char* campo) const;
    std::string codigo_situacao_tributaria_old, codigo_situacao_tributaria_new;
    std::string sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
};

extern TF_NotasEntradaDetalheItemEspecie* F_NotasEntradaDetalheItemEspecie;

namespace TextosItemNota {
inline constexpr const char* kCaptionEspecie = "Detalhes dos Itens da Nota de Entrada";
inline constexpr const char* kReprocessa =
    "Este item sofreu alterações que poderão refletir nos campos Base de "
    "Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor destes "
    "campos? ";
inline constexpr const char* kEspecieDentro = "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!";
inline constexpr const char* kEspecieExterior =
    "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
inline constexpr const char* kEspecieFora = "Não pode utilizar esta CFOP, pois não é Fora do Estado!";
} // namespace TextosItemNota
