#pragma once
// The livestock-species item form of a note generated automatically: the species with its quantity and
// value shown, its fiscal operation checked against the note's states, and its taxes recomputed from the
// total by the tax situations.
#include <string>

#include "notes/items/U_ItemNotaComum.h"
#include "platform/vcl/ExtCtrls.h"

class TF_NotasEntradaDetalheItemEspecie : public TF_ItemNotaComum {
public:
    TF_NotasEntradaDetalheItemEspecie(rtl::TComponent* AOwner, TF_NotasEntradaDetalhe& nota);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItemEspecie"; }

    vcl::TPanel* Panel1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr; // species
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr; // unit
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr; // quantity
    vcl::TDBEdit* DBEdit3 = nullptr; // unit value
    vcl::TDBEdit* DBEdit7 = nullptr; // total
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TDBEdit* DBEdit18 = nullptr; // CFOP
    vcl::TSpeedButton* b_cfop = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr; // NCM
    vcl::TTabSheet* tbsICMS = nullptr;
    vcl::TDBEdit* DBEdit20 = nullptr;
    vcl::TSpeedButton* b_STributaria = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr;
    vcl::TDBEdit* DBEdit16 = nullptr;
    vcl::TDBEdit* DBEdit43 = nullptr;
    vcl::TDBEdit* DBEdit44 = nullptr;
    vcl::TDBEdit* Edt_IcmsDiferido = nullptr;
    vcl::TTabSheet* tbsIPI = nullptr;
    vcl::TDBEdit* DBEdit38 = nullptr;
    vcl::TSpeedButton* b_pesquisa_st_ipi = nullptr;
    vcl::TDBEdit* DBEdit8 = nullptr;
    vcl::TDBEdit* DBEdit47 = nullptr;
    vcl::TDBEdit* DBEdit48 = nullptr;
    vcl::TTabSheet* tbsPisCofins = nullptr;
    vcl::TDBEdit* DBEdit49 = nullptr;
    vcl::TSpeedButton* b_base_credito = nullptr;
    vcl::TDBEdit* DBEdit50 = nullptr;
    vcl::TSpeedButton* b_tipo_credito = nullptr;
    vcl::TDBEdit* DBEdit51 = nullptr;
    vcl::TSpeedButton* b_sit_pis_cofins = nullptr;
    vcl::TDBEdit* DBEdit52 = nullptr;
    vcl::TDBEdit* DBEdit53 = nullptr;
    vcl::TDBEdit* DBEdit54 = nullptr;
    vcl::TDBEdit* DBEdit55 = nullptr;
    vcl::TDBEdit* DBEdit56 = nullptr;
    vcl::TDBEdit* DBEdit57 = nullptr;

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
    bool Editando() const;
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
