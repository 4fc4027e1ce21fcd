#pragma once
// The sanitary certificate and animal-product transit guide of an outgoing invoice, printed in text mode
// on a pre-printed form. The dialog collects the certificate's data, sets the page of the print routine the
// settings name, and runs that routine, which draws the body and one of the totals blocks below.
#include <cstdint>
#include <string>

#include "edoc/JanelasAuxiliares.h"
#include "forms/edoc/aux/U_Rel_Nota_Avulsa_Certificado_Inspecao.dfm.h"
#include "frame/C_Print_Form.h"
#include "platform/print/TextPrinter.h"

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// A customer print routine: its name in the settings, the firm and plant registration it prints, and what
// draws the document through the dialog's open printer.
struct TRotinaCertificado {
    const char* nome;
    const char* firma;
    const char* registro;
    void (*imprime)(TF_Rel_Nota_Avulsa_Certificado_Inspecao& dialogo);
};

// The fixed registry of routines; null for a name it does not hold.
const TRotinaCertificado* ProcuraRotinaCertificado(const std::string& nome);

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form,
                                                public TF_Rel_Nota_Avulsa_Certificado_Inspecao_Components {
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Rel_Nota_Avulsa_Certificado_Inspecao"; }

    // The NF-e being printed: its outgoing invoice and company come from it.
    void DefineNota(const TCertificadoEdoc& nota);

    void FormShow(rtl::TObject* Sender) override;
    void B_VisualizaClick(rtl::TObject* Sender) override;
    void B_ImprimeClick(rtl::TObject* Sender) override;

    // For the print routines.
    void VerificaDiversos();
    static std::string RemoveChar(const std::string& linha);
    int VerificaProdutoComestivelNaoComestivel();
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisCertificadoSanitarioQuorvat();
    void ImprimeTotaisGuiaTransitoQuorvat();
    void ImprimeTotaisGuiaTransitoTembir();
    void ImprimeTotaisGuiaTransitoTembirCassilandia();
    void ImprimeTotaisGuiaTransitoLusmarte();

    print::TTextPrinter& Printer() { return printer_; }
    const TRotinaCertificado* Rotina() const { return rotina_; }
    bool ImprimeDadosEmpresa() const;
    bool MetodoC() const;

    int32_t LinIni = 0;
    int32_t Lin = 0;
    int32_t Col = 0;
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    double Total_Formulario_Qtde = 0;
    double Total_Formulario_Peso = 0;
    std::string Consignatario_Ini;
    std::string Consignatario_Fim;
    std::string Destino_Ini;
    std::string Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int32_t layout_comestivel = 0;

    // The invoice printed.
    int64_t SequencialNotaSaida = 0;
    int64_t NotaSaida = 0;
    int64_t CodigoEmpresa = 0;

private:
    void Imprime(bool preview);
    std::string Origem() const;
    std::string Transporte() const;
    // The place and date line at a line and the columns of day, month name and year.
    void ImprimeData(int linha, int dia, int mes, int ano, bool anoCurto = false);
    void ImprimeTotaisQuorvat();
    // The totals line: notes, series, weight, quantity and degrees, in the method's columns.
    void ImprimeTotaisLinha(int linha, bool metodoC);
    std::string Consignatario() const;
    std::string Destino() const;
    std::string ViasTexto() const;

    print::TTextPrinter printer_;
    const TRotinaCertificado* rotina_ = nullptr;
    TCertificadoEdoc nota_;
};

namespace TextosCertificado {
inline constexpr const char* kTipo = "Informe o tipo de Documento para imprimir!";
inline constexpr const char* kSemProdutos = "Não há produtos para imprimir!";
inline constexpr const char* kGuia = "Não foi possível executar a impressão da(s) guia(s) de transito!";
inline constexpr const char* kCertificado =
    "Não foi possível executar a impressão do(s) certificado(s) sanitário!";
inline constexpr const char* kVias = "Informe o número de vias!";
inline constexpr const char* kPreview = "Rdprint Preview";
} // namespace TextosCertificado
