#include "slips/SlipWindow.h"

namespace {

struct Registro {
    TCriaImpressaoBoleto cria;
    TEnviarLoteBoletosPlugBoleto enviar;
    TGerarPDFBoletoPlugBoleto gerarPDF;
    TGerenciadoresBoleto gerenciadores;
};

Registro& registro() {
    static Registro r;
    return r;
}

} // namespace

void RegistrarImpressaoBoleto(TCriaImpressaoBoleto Cria) {
    registro().cria = std::move(Cria);
}

void RegistrarPlugBoleto(TEnviarLoteBoletosPlugBoleto Enviar, TGerarPDFBoletoPlugBoleto GerarPDF) {
    registro().enviar = std::move(Enviar);
    registro().gerarPDF = std::move(GerarPDF);
}

vcl::TInterfaceRef<IImpressaoBoleto> CriaImpressaoBoleto(rtl::TComponent* AOwner) {
    if (!registro().cria)
        throw rtl::Exception(kImpressaoBoletoIndisponivel);
    return registro().cria(AOwner);
}

void EnviarLoteBoletosPlugBoleto(vcl::TForm* Form, db::TDataSet* Titulos, db::TDataSet* Observacoes,
                                 vcl::TRichEdit* Log) {
    if (!registro().enviar)
        throw rtl::Exception(kPlugBoletoIndisponivel);
    registro().enviar(Form, Titulos, Observacoes, Log);
}

void GerarPDFBoletoPlugBoleto(vcl::TForm* Form, db::TDataSet* Titulos, const std::string& Modulo,
                              vcl::TRichEdit* Log, const std::string& Texto, const std::string& Origem) {
    if (!registro().gerarPDF)
        throw rtl::Exception(kPlugBoletoIndisponivel);
    registro().gerarPDF(Form, Titulos, Modulo, Log, Texto, Origem);
}

void RegistrarGerenciadoresBoleto(TGerenciadoresBoleto Gerenciadores) {
    registro().gerenciadores = std::move(Gerenciadores);
}

std::array<IGerenciadorBoleto*, 2> GerenciadoresBoleto() {
    if (!registro().gerenciadores)
        return {nullptr, nullptr};
    return registro().gerenciadores();
}
