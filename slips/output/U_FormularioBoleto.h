#pragma once
// The four print forms of a slip as data: each part of the page is a band of fixed boxes (captions
// "lbl…", values "txt…", pictures "img…", rules), named as the forms name them with the part's suffix
// ("Entrega", none, "2", "3"). A form is made empty, filled by the slip formatting and then drawn.
#include <string>
#include <vector>

#include "platform/report/FixedReport.h"
#include "slips/gbCobranca.h"

enum class TFormaBoleto { Boleto, Boleto104, Boleto021, BoletoSemRegistro };

// The parts of every form, top to bottom.
enum TParteBoleto { pbEntrega, pbRecibo, pbRegistro, pbCompensacao };
inline constexpr TParteBoleto kPartesBoleto[] = {pbEntrega, pbRecibo, pbRegistro, pbCompensacao};

// A bank with its logo picture on a form: the picture's base name ("imgNomeBancoItau").
struct TLogotipoForm {
    const char* Banco;
    const char* Base;
};

class TFormularioBoleto : public report::TFixedReport {
public:
    explicit TFormularioBoleto(TFormaBoleto Forma);

    TFormaBoleto Forma() const { return forma_; }
    // "TBoleto", "TBoleto104", "TBoleto021" or "TBoletoSemRegistro".
    std::string ClassName() const;

    report::TFixedBand& Parte(TParteBoleto Parte);
    const report::TFixedBand& Parte(TParteBoleto Parte) const;
    // The box of the part by its base name ("txtNossoNumero" is "txtNossoNumero3" in the compensation form).
    report::TFixedBox& Caixa(TParteBoleto Parte, const std::string& Base);
    const report::TFixedBox& Caixa(TParteBoleto Parte, const std::string& Base) const;
    report::TFixedBox* AchaCaixa(TParteBoleto Parte, const std::string& Base);
    // The logos the part's header holds and the name of each one's picture in that part.
    const std::vector<TLogotipoForm>& Logotipos() const;
    std::string NomeLogotipo(TParteBoleto Parte, const TLogotipoForm& Logo) const;

    // The installed printer the form prints on; -1 for the system's default.
    int IndiceImpressora = -1;

private:
    TFormaBoleto forma_;
};

// The suffix of a part's box names.
const char* SufixoParte(TParteBoleto Parte);

// The form that serves a title: 399 without registration, 104, 021, else the general one.
TFormaBoleto EscolherFormulario(const TgbTitulo& Titulo);
