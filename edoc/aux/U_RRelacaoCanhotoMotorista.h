#pragma once
// "Relação de Canhotos Motorista": per shipping manifest, the outgoing NF-e whose signed stub is still to
// come back, each with a frame to glue the returned stub and a printed replacement stub carrying the access
// key as a Code 128 bar code. Run from its filters, or by the in-process manager for one manifest.
#include <string>

#include "edoc/aux/CodigoBarras128.h"
#include "forms/edoc/aux/U_RRelacaoCanhotoMotorista.dfm.h"
#include "frame/C_Print_Form5.h"

class TF_RRelacaoCanhotoMotorista : public TF_Print_Form5, public TF_RRelacaoCanhotoMotorista_Components {
public:
    explicit TF_RRelacaoCanhotoMotorista(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_RRelacaoCanhotoMotorista"; }

    void carregaFShow();
    // tela <> 0: from the arguments (dates in the session's short format), previewed; tela = 0: from the
    // filters, printed when Sender is the print button.
    void VisualizaImprimeCanhoto(int tela, rtl::TObject* Sender, int codigo_empresa, int sequencial_romenio,
                                 const std::string& dt_ini, const std::string& dt_fim);

    void FormShow(rtl::TObject* Sender) override;
    void B_VisualizaClick(rtl::TObject* Sender) override;
    void B_ImprimeClick(rtl::TObject* Sender) override;
    void btnRomaneioClick(rtl::TObject* Sender);
    void edtRomaneioExit(rtl::TObject* Sender);
    void edtRomaneioKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void btnEspecieClick(rtl::TObject* Sender);
    void edtEspecieExit(rtl::TObject* Sender);
    void edtEspecieKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void ppRelatorioBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    void ppDetailBand1BeforePrint(report::TQRBand* Sender, bool& PrintBand);

private:
    int empresaFiltro() const;
    // Reopens the list and writes the header texts of its filters.
    void abreRelatorio(int empresa, int romaneio, int especie, bool pendente, rtl::TDateTime ini,
                       rtl::TDateTime fim);
    void preview();
    report::TQuickRep& relatorio() const { return *TF_RRelacaoCanhotoMotorista_Components::ppRelatorio; }

    bool pendente_ = true;
};

extern TF_RRelacaoCanhotoMotorista* F_RRelacaoCanhotoMotorista;

namespace TextosCanhotoMotorista {
inline constexpr const char* kDataFinal = "ATENÇÃO! A Data Final deve ser maior ou igual a Data Inicial";
inline constexpr const char* kTodas = "< Todas >";
inline constexpr const char* kTodos = "< Todos >";
inline constexpr const char* kTodasEspecies = "<Todas>";
inline constexpr const char* kTodosRomaneios = "<Todos>";
inline constexpr const char* kColar = "Colar Canhoto - ";
} // namespace TextosCanhotoMotorista
