#include "slips/cnab/Cnab104.h"

#include <cmath>

#include "platform/rtl/SysUtils.h"
#include "slips/cnab/CnabComum.h"

namespace cnab {

namespace {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

constexpr const char* kCodigo = "104";
constexpr const char* kNome = "Caixa Econ. Federal";

// Remittance commands of both segments; 31 is the bank's "other data" command, so one occurrence owns it.
constexpr TCodigo<O> kMovimentos240[] = {
    {1, toRemessaRegistrar},
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaAlterarNomeEnderecoSacado},
};

// The commands of a CNAB400 detail; the bank answers each with the occurrence of the same number.
constexpr TCodigo<O> kComandos400[] = {
    {1, toRemessaRegistrar},          {2, toRemessaBaixar},
    {3, toRemessaConcederAbatimento}, {4, toRemessaCancelarAbatimento},
    {5, toRemessaAlterarVencimento},  {9, toRemessaAlterarNomeEnderecoSacado},
};

constexpr TCodigo<E> kEspecies240[] = {
    {1, edCheque},
    {2, edDuplicataMercantil},
    {3, edDuplicataMercantialIndicacao},
    {4, edDuplicataServico},
    {5, edDuplicataServicoIndicacao},
    {6, edDuplicataRural},
    {7, edLetraCambio},
    {8, edNotaCreditoComercial},
    {9, edNotaCreditoExportacao},
    {10, edNotaCreditoIndustrial},
    {11, edNotaCreditoRural},
    {12, edNotaPromissoria},
    {13, edNotaPromissoriaRural},
    {14, edTriplicataMercantil},
    {15, edTriplicataServico},
    {16, edNotaSeguro},
    {17, edRecibo},
    {18, edFatura},
    {19, edNotaDebito},
    {20, edApoliceSeguro},
    {21, edMensalidadeEscolar},
    {22, edParcelaConsorcio},
};

constexpr TCodigo<O> kOcorrencias240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {30, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {17, toRetornoLiquidado},
    {9, toRetornoBaixado},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoProtestado},
    {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, toRetornoDebitoTarifas},
    {36, toRetornoRecebimentoInstrucaoConcederDesconto},
    {37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, toRetornoProtestoOuSustacaoEstornado},
    {44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, toRetornoDadosAlterados},
};

constexpr TCodigo<O> kOcorrencias400[] = {
    {1, toRetornoRegistroConfirmado},
    {2, toRetornoBaixado},
    {23, toRetornoBaixado},
    {24, toRetornoBaixado},
    {3, toRetornoAbatimentoConcedido},
    {4, toRetornoAbatimentoCancelado},
    {5, toRetornoVencimentoAlterado},
    {6, toRetornoDadosAlterados},
    {7, toRetornoDadosAlterados},
    {8, toRetornoDadosAlterados},
    {9, toRetornoDadosAlterados},
    {10, toRetornoDadosAlterados},
    {11, toRetornoDadosAlterados},
    {12, toRetornoDadosAlterados},
    {30, toRetornoDadosAlterados},
    {20, toRetornoTituloEmSer},
    {21, toRetornoLiquidado},
    {22, toRetornoLiquidado},
    {25, toRetornoProtestado},
    {26, toRetornoEncaminhadoACartorio},
    {27, toRetornoProtestoSustado},
    {28, toRetornoProtestoOuSustacaoEstornado},
    {29, toRetornoProtestoOuSustacaoEstornado},
    {31, toRetornoDebitoTarifas},
    {32, toRetornoDebitoTarifas},
    {33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, toRetornoRegistroRecusado},
};

// --- fields the records share ---------------------------------------------------------------------

std::string inscricao1(const TFonte& f) {
    const TTipoInscricao t = f.Titulo.Cedente->TipoInscricao;
    return t == tiPessoaFisica ? "1" : t == tiPessoaJuridica ? "2" : "3";
}
std::string cpfCedente(const TFonte& f) {
    return f.Titulo.Cedente->NumeroCPFCGC;
}
std::string codigoCedente(const TFonte& f) {
    return f.Titulo.Cedente->CodigoCedente;
}
std::string nomeCedente(const TFonte& f) {
    return f.Titulo.Cedente->Nome;
}
std::string digitoAgencia(const TFonte& f) {
    return ContaDe(f).DigitoAgencia;
}
std::string verificadorConta(const TFonte& f) {
    return Modulo11(Formatar(Agencia(f), 5, false, '0') + Formatar(Conta(f), 12, false, '0'), 9);
}
rtl::TDateTime dataArquivo(const TFonte& f) {
    return f.Cobranca.DataArquivo;
}
std::string numeroArquivo(const TFonte& f) {
    return rtl::IntToStr(f.Cobranca.NumeroArquivo);
}
std::string movimento(const TFonte& f) {
    return Comando(kMovimentos240, f.Titulo);
}
std::string nossoNumero(const TFonte& f) {
    return f.Titulo.NossoNumero;
}
rtl::TDateTime vencimento(const TFonte& f) {
    return f.Titulo.DataVencimento;
}
rtl::TDateTime emissao(const TFonte& f) {
    return f.Titulo.DataDocumento;
}
rtl::Currency valorDocumento(const TFonte& f) {
    return f.Titulo.ValorDocumento;
}
std::string nomeSacado(const TFonte& f) {
    return f.Titulo.Sacado->Nome;
}
std::string cpfSacado(const TFonte& f) {
    return f.Titulo.Sacado->NumeroCPFCGC;
}
std::string enderecoSacado(const TFonte& f) {
    return EnderecoSacado(f.Titulo);
}
std::string bairroSacado(const TFonte& f) {
    return f.Titulo.Sacado->Endereco->Bairro;
}
std::string cidadeSacado(const TFonte& f) {
    return f.Titulo.Sacado->Endereco->Cidade;
}

// Whole days from the due date to a later date, refused above the field's width; 0 when not later.
int diasApos(const TFonte& f, rtl::TDateTime data, int maximo, const char* oque) {
    if (!(f.Titulo.DataVencimento < data))
        return 0;
    const int dias = static_cast<int>(std::floor(data) - std::floor(f.Titulo.DataVencimento));
    if (dias > maximo)
        throw rtl::Exception(
            rtl::Format("O prazo de %s de %d dias do título (Nosso número: %s / Seu número: %s) "
                        "passa de %d dias",
                        oque, dias, f.Titulo.NossoNumero, f.Titulo.SeuNumero, maximo));
    return dias;
}

// --- CNAB240 remittance --------------------------------------------------------------------------

constexpr TCampo kHeaderArquivo[] = {
    Fixo(1, "104"),
    Fixo(4, "0000"),
    Fixo(8, "0"),
    Brancos(9, 9),
    N(18, 1, inscricao1),
    N(19, 14, cpfCedente),
    N(33, 16, codigoCedente),
    Brancos(49, 4),
    N(53, 5, Agencia),
    N(58, 1, digitoAgencia),
    N(59, 12, Conta),
    N(71, 1, DigitoConta),
    N(72, 1, verificadorConta),
    A(73, 30, nomeCedente),
    A(103, 30, "CAIXA ECONOMICA FEDERAL"),
    Brancos(133, 10),
    Fixo(143, "1"),
    Data8(144, dataArquivo),
    Hora(152, dataArquivo),
    N(158, 6, numeroArquivo),
    Fixo(164, "030"),
    Fixo(167, "00000"),
    Brancos(172, 20),
    A(192, 20,
      [](const TFonte& f) {
          return std::string(f.Cobranca.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : "");
      }),
    Brancos(212, 29),
};

constexpr TCampo kHeaderLote[] = {
    Fixo(1, "104"),
    Fixo(4, "0001"),
    Fixo(8, "1"),
    Fixo(9, "R"),
    Fixo(10, "01"),
    Fixo(12, "00"),
    Fixo(14, "020"),
    Brancos(17, 1),
    N(18, 1, inscricao1),
    N(19, 15, cpfCedente),
    N(34, 16, codigoCedente),
    Brancos(50, 4),
    N(54, 5, Agencia),
    N(59, 1, digitoAgencia),
    N(60, 12, Conta),
    N(72, 1, DigitoConta),
    N(73, 1, verificadorConta),
    A(74, 30, nomeCedente),
    Brancos(104, 80),
    N(184, 8, numeroArquivo),
    Data8(192, dataArquivo),
    Brancos(200, 41),
};

constexpr TCampo kSegmentoP[] = {
    Fixo(1, "104"),
    Fixo(4, "0001"),
    Fixo(8, "3"),
    N(9, 5, [](const TFonte& f) { return rtl::IntToStr(2 * f.Indice + 1); }),
    Fixo(14, "P"),
    Brancos(15, 1),
    N(16, 2, movimento),
    N(18, 5, Agencia),
    N(23, 1, digitoAgencia),
    N(24, 12, Conta),
    N(36, 1, DigitoConta),
    N(37, 1, verificadorConta),
    Brancos(38, 9),
    N(47, 11, nossoNumero),
    Fixo(58, "111"),
    N(61, 2,
      [](const TFonte& f) {
          static constexpr const char* codigos[] = {"11", "22", "41", "52"};
          return std::string(codigos[f.Titulo.EmissaoBoleto]);
      }),
    N(63, 11, SeuNumero),
    Brancos(74, 4),
    Data8(78, vencimento),
    Valor(86, 15, valorDocumento),
    Fixo(101, "00000"),
    Brancos(106, 1),
    N(107, 2, [](const TFonte& f) { return CodigoOu99(kEspecies240, f.Titulo.EspecieDocumento); }),
    A(109, 1, [](const TFonte& f) { return std::string(f.Titulo.AceiteDocumento == adSim ? "A" : "N"); }),
    Data8(110, emissao),
    N(118, 1,
      [](const TFonte& f) { return std::string(f.Titulo.ValorMoraJuros > rtl::Currency() ? "1" : "4"); }),
    Data8(119,
          [](const TFonte& f) {
              return f.Titulo.ValorMoraJuros > rtl::Currency() ? f.Titulo.DataMoraJuros : 0.0;
          }),
    Valor(127, 15,
          [](const TFonte& f) {
              return f.Titulo.ValorMoraJuros > rtl::Currency() ? f.Titulo.ValorMoraJuros : rtl::Currency();
          }),
    N(142, 1,
      [](const TFonte& f) { return std::string(f.Titulo.ValorDesconto > rtl::Currency() ? "1" : "0"); }),
    Data8(143,
          [](const TFonte& f) {
              return f.Titulo.ValorDesconto > rtl::Currency() ? f.Titulo.DataDesconto : 0.0;
          }),
    Valor(151, 15,
          [](const TFonte& f) {
              return f.Titulo.ValorDesconto > rtl::Currency() ? f.Titulo.ValorDesconto : rtl::Currency();
          }),
    Valor(166, 15, [](const TFonte& f) { return f.Titulo.ValorIOF; }),
    Valor(181, 15, [](const TFonte& f) { return f.Titulo.ValorAbatimento; }),
    A(196, 25, SeuNumero),
    N(221, 1,
      [](const TFonte& f) {
          return std::string(diasApos(f, f.Titulo.DataProtesto, 99, "protesto") ? "1" : "3");
      }),
    N(222, 2,
      [](const TFonte& f) { return rtl::IntToStr(diasApos(f, f.Titulo.DataProtesto, 99, "protesto")); }),
    N(224, 1,
      [](const TFonte& f) { return std::string(diasApos(f, f.Titulo.DataBaixa, 999, "baixa") ? "1" : "2"); }),
    N(225, 3, [](const TFonte& f) { return rtl::IntToStr(diasApos(f, f.Titulo.DataBaixa, 999, "baixa")); }),
    Fixo(228, "09"),
    Brancos(230, 11),
};

constexpr TCampo kSegmentoQ[] = {
    Fixo(1, "104"),
    Fixo(4, "0001"),
    Fixo(8, "3"),
    N(9, 5, [](const TFonte& f) { return rtl::IntToStr(2 * f.Indice + 2); }),
    Fixo(14, "Q"),
    Brancos(15, 1),
    N(16, 2, movimento),
    N(18, 1,
      [](const TFonte& f) {
          const TTipoInscricao t = f.Titulo.Sacado->TipoInscricao;
          return std::string(t == tiPessoaFisica ? "1" : t == tiPessoaJuridica ? "2" : "9");
      }),
    N(19, 15, cpfSacado),
    A(34, 40, nomeSacado),
    A(74, 40, enderecoSacado),
    A(114, 15, bairroSacado),
    T(129, 8, true, '0', CEPSacado),
    A(137, 15, cidadeSacado),
    T(152, 2, false, ' ', EstadoSacado),
    Fixo(154, "0"),
    Zeros(155, 15),
    Brancos(170, 71),
};

constexpr TCampo kTrailerLote[] = {
    Fixo(1, "104"),
    Fixo(4, "0001"),
    Fixo(8, "5"),
    Brancos(9, 9),
    N(18, 6, [](const TFonte& f) { return rtl::IntToStr(2 * Titulos(f) + 2); }),
    Zeros(24, 6),
    Zeros(30, 17),
    Brancos(47, 23),
    Zeros(70, 6),
    Zeros(76, 17),
    Brancos(93, 31),
    Brancos(124, 117),
};

constexpr TCampo kTrailerArquivo[] = {
    Fixo(1, "104"),     Fixo(4, "9999"),
    Fixo(8, "9"),       Brancos(9, 9),
    Fixo(18, "000001"), N(24, 6, [](const TFonte& f) { return rtl::IntToStr(2 * Titulos(f) + 4); }),
    Brancos(30, 6),     Brancos(36, 205),
};

// --- CNAB400 remittance --------------------------------------------------------------------------

constexpr TCampo kHeader400[] = {
    Fixo(1, "01REMESSA01"),      A(12, 15, "COBRANCA"),
    N(27, 4, Agencia),           N(31, 11, Conta),
    A(42, 1, DigitoConta),       Brancos(43, 4),
    A(47, 30, nomeCedente),      N(77, 3, [](const TFonte& f) { return BancoDoTitulo(f.Titulo); }),
    A(80, 15, "C ECON FEDERAL"), Data6(95, dataArquivo),
    Brancos(101, 289),           N(390, 5, numeroArquivo),
    Fixo(395, "000001"),
};

constexpr TCampo kDetalhe400[] = {
    Fixo(1, "1"),
    N(2, 2, [](const TFonte& f) { return Inscricao2(f.Titulo.Cedente->TipoInscricao); }),
    N(4, 14, cpfCedente),
    N(18, 4, Agencia),
    N(22, 11, Conta),
    A(33, 1, DigitoConta),
    Brancos(34, 2),
    Fixo(36, "00"),
    A(38, 25, SeuNumero),
    N(63, 10, nossoNumero),
    N(73, 1, [](const TFonte& f) { return f.Titulo.DigitoNossoNumero(); }),
    Brancos(74, 3),
    A(77, 30,
      [](const TFonte& f) {
          const rtl::TStrings& l = *f.Titulo.Instrucoes();
          std::string t;
          for (int i = 0; i < l.Count(); ++i)
              t += (i ? "  " : "") + l[i];
          return t;
      }),
    N(107, 2, [](const TFonte& f) { return f.Titulo.Carteira; }),
    N(109, 2, [](const TFonte& f) { return Comando(kComandos400, f.Titulo); }),
    A(111, 10, SeuNumero),
    Data6(121, vencimento),
    Valor(127, 13, valorDocumento),
    N(140, 3, [](const TFonte& f) { return BancoDoTitulo(f.Titulo); }),
    Fixo(143, "00000"),
    Fixo(148, "09"),
    Fixo(150, "N"),
    Data6(151, emissao),
    Brancos(157, 4),
    Zeros(161, 58),
    N(219, 2, [](const TFonte& f) { return Inscricao2(f.Titulo.Sacado->TipoInscricao); }),
    N(221, 14, cpfSacado),
    A(235, 40, nomeSacado),
    A(275, 40, enderecoSacado),
    A(315, 12, bairroSacado),
    T(327, 8, true, '0', CEPSacado),
    A(335, 15, cidadeSacado),
    T(350, 2, false, ' ', EstadoSacado),
    Zeros(352, 16),
    Brancos(368, 22),
    Fixo(390, "0000"),
    Fixo(394, "1"),
    N(395, 6, Linha),
};

constexpr TCampo kTrailer400[] = {
    Fixo(1, "9"),
    Brancos(2, 393),
    N(395, 6, Linha),
};

void conferirBanco240(const TgbTitulo& t) {
    if (BancoDoTitulo(t) != kCodigo)
        throw rtl::Exception(rtl::Format("O título (Nosso Número: %s) não pertence ao banco %s (%s)",
                                         t.NossoNumero, kCodigo, kNome));
}

void remessa240(TgbCobranca& c, rtl::TStringList& r) {
    const TgbTituloList& titulos = *c.Titulos();
    const TgbTitulo& primeiro = *titulos.GetItem(0);
    conferirBanco240(primeiro);
    std::string l;
    auto escrever = [&](const TRegistro& reg, const TgbTitulo& t, int indice) {
        Escrever(reg, TFonte{c, t, indice, r.Count() + 1}, l);
        r.Add(l);
    };
    escrever({"header de arquivo", 240, kHeaderArquivo}, primeiro, 0);
    escrever({"header de lote", 240, kHeaderLote}, primeiro, 0);
    for (int i = 0; i < titulos.Count(); ++i) {
        const TgbTitulo& t = *titulos.GetItem(i);
        conferirBanco240(t);
        escrever({"segmento P", 240, kSegmentoP}, t, i);
        escrever({"segmento Q", 240, kSegmentoQ}, t, i);
    }
    escrever({"trailer de lote", 240, kTrailerLote}, primeiro, 0);
    escrever({"trailer de arquivo", 240, kTrailerArquivo}, primeiro, 0);
}

void remessa400(TgbCobranca& c, rtl::TStringList& r) {
    const TgbTituloList& titulos = *c.Titulos();
    std::string l;
    auto escrever = [&](const TRegistro& reg, const TgbTitulo& t, int indice) {
        Escrever(reg, TFonte{c, t, indice, r.Count() + 1}, l);
        r.Add(l);
    };
    escrever({"header", 400, kHeader400}, *titulos.GetItem(0), 0);
    for (int i = 0; i < titulos.Count(); ++i) {
        const TgbTitulo& t = *titulos.GetItem(i);
        if (BancoDoTitulo(t) != kCodigo)
            throw rtl::Exception(rtl::Format("Titulo não pertence ao banco %s - %s", kCodigo, kNome));
        escrever({"detalhe", 400, kDetalhe400}, t, i);
    }
    escrever({"trailer", 400, kTrailer400}, *titulos.GetItem(0), 0);
}

// --- returns -------------------------------------------------------------------------------------

#define TEXTO(campo) [](TDestino& d, const std::string& v) { d.Titulo.campo = v; }
#define QUANTIA(campo) [](TDestino& d, rtl::Currency v) { d.Titulo.campo = v; }
#define DATA(campo) [](TDestino& d, rtl::TDateTime v) { d.Titulo.campo = v; }

constexpr TCampoLido kHeaderRetorno240[] = {
    LerTexto(18, 1,
             [](TDestino& d, const std::string& v) { d.Titulo.Cedente->TipoInscricao = InscricaoLida(v); }),
    LerTexto(19, 14, TEXTO(Cedente->NumeroCPFCGC)),
    LerTexto(33, 16, TEXTO(Cedente->CodigoCedente)),
    LerTexto(53, 5, TEXTO(Cedente->ContaBancaria->CodigoAgencia)),
    LerTexto(58, 1, TEXTO(Cedente->ContaBancaria->DigitoAgencia)),
    LerTexto(59, 12, TEXTO(Cedente->ContaBancaria->NumeroConta)),
    LerTexto(71, 1, TEXTO(Cedente->ContaBancaria->DigitoConta)),
    LerTexto(73, 30, TEXTO(Cedente->Nome), true),
};

constexpr TCampoLido kLoteRetorno240[] = {
    LerInteiro(184, 8, [](TDestino& d, int64_t v) { d.Cobranca.NumeroArquivo = static_cast<int>(v); }),
    LerData(192, 8, [](TDestino& d, rtl::TDateTime v) { d.Cobranca.DataArquivo = v; }),
};

constexpr TCampoLido kSegmentoT[] = {
    LerInteiro(16, 2,
               [](TDestino& d, int64_t v) {
                   d.Titulo.TipoOcorrencia =
                       Procurar<O>(kOcorrencias240, static_cast<int>(v), toRetornoOutrasOcorrencias);
               }),
    LerTexto(47, 10, TEXTO(NossoNumero)),
    LerTexto(59, 11, TEXTO(SeuNumero)),
    LerData(74, 8, DATA(DataVencimento)),
    LerCentavos(82, 15, QUANTIA(ValorDocumento)),
    LerTexto(133, 1,
             [](TDestino& d, const std::string& v) { d.Titulo.Sacado->TipoInscricao = InscricaoLida(v); }),
    LerTexto(134, 15, TEXTO(Sacado->NumeroCPFCGC)),
    LerTexto(149, 40, TEXTO(Sacado->Nome), true),
    LerCentavos(199, 15, QUANTIA(ValorDespesaCobranca)),
    LerTexto(214, 10, TEXTO(MotivoRejeicaoComando)),
};

constexpr TCampoLido kSegmentoU[] = {
    LerCentavos(18, 15, QUANTIA(ValorMoraJuros)),       LerCentavos(33, 15, QUANTIA(ValorDesconto)),
    LerCentavos(48, 15, QUANTIA(ValorAbatimento)),      LerCentavos(63, 15, QUANTIA(ValorIOF)),
    LerCentavos(108, 15, QUANTIA(ValorOutrasDespesas)), LerCentavos(123, 15, QUANTIA(ValorOutrosCreditos)),
    LerData(146, 8, DATA(DataCredito), true),
};

constexpr TCampoLido kHeaderRetorno400[] = {
    LerTexto(47, 30, TEXTO(Cedente->Nome), true),
    LerData(95, 6, [](TDestino& d, rtl::TDateTime v) { d.Cobranca.DataArquivo = v; }),
    LerInteiro(390, 5, [](TDestino& d, int64_t v) { d.Cobranca.NumeroArquivo = static_cast<int>(v); }),
};

constexpr TCampoLido kDetalheRetorno400[] = {
    LerTexto(2, 2,
             [](TDestino& d, const std::string& v) { d.Titulo.Cedente->TipoInscricao = InscricaoLida(v); }),
    LerTexto(4, 14, TEXTO(Cedente->NumeroCPFCGC)),
    LerTexto(18, 4, TEXTO(Cedente->ContaBancaria->CodigoAgencia)),
    LerTexto(22, 11, TEXTO(Cedente->ContaBancaria->NumeroConta)),
    LerTexto(33, 1, TEXTO(Cedente->ContaBancaria->DigitoConta)),
    LerTexto(38, 25, TEXTO(SeuNumero)),
    LerTexto(63, 10, TEXTO(NossoNumero)),
    LerInteiro(80, 3,
               [](TDestino& d, int64_t v) {
                   d.Titulo.TipoOcorrencia =
                       Procurar<O>(kOcorrencias400, static_cast<int>(v), toRetornoOutrasOcorrencias);
               }),
    LerTexto(80, 3, TEXTO(MotivoRejeicaoComando)),
    LerTexto(107, 2, TEXTO(Carteira)),
    LerCentavos(153, 13, QUANTIA(ValorDocumento)),
    LerCentavos(176, 13, QUANTIA(ValorDespesaCobranca)),
    LerCentavos(215, 13, QUANTIA(ValorIOF)),
    LerCentavos(228, 13, QUANTIA(ValorAbatimento)),
    LerCentavos(241, 13, QUANTIA(ValorDesconto)),
    LerCentavos(267, 13, QUANTIA(ValorMoraJuros)),
    LerCentavos(280, 13, QUANTIA(ValorOutrosCreditos)),
    LerData(294, 6, DATA(DataCredito), true),
    LerTexto(325, 30, TEXTO(Sacado->Nome)),
};

#undef TEXTO
#undef QUANTIA
#undef DATA

// A CNAB240 return arrives whole or is refused: the batch trailer and the file trailer close it, the batch's
// records are numbered from 1 at 9-13, the batch trailer counts the batch's records (its header and itself
// included) and the file trailer the one batch and every record of the file.
void conferirRetorno240(const std::vector<std::string>& linhas) {
    const int total = static_cast<int>(linhas.size());
    const TLinha arquivo{linhas.back(), total};
    if (!arquivo.Tem(8, "9"))
        throw rtl::Exception(
            rtl::Format("O retorno termina sem o trailer de arquivo: a linha %d não é um trailer", total));
    const TLinha lote{linhas[static_cast<size_t>(total - 2)], total - 1};
    if (!lote.Tem(8, "5"))
        throw rtl::Exception(
            rtl::Format("O retorno não tem o trailer de lote: a linha %d não é um trailer", total - 1));
    for (int i = 2; i < total - 2; ++i) {
        const int64_t numero = Inteiro(TLinha{linhas[static_cast<size_t>(i)], i + 1}, 9, 5);
        if (numero != i - 1)
            throw rtl::Exception(rtl::Format(
                "A linha %d do retorno traz o registro número %d do lote; esperava-se o registro %d", i + 1,
                static_cast<int>(numero), i - 1));
    }
    const int64_t doLote = Inteiro(lote, 18, 6);
    if (doLote != total - 2)
        throw rtl::Exception(rtl::Format("O trailer de lote conta %d registros; o lote tem %d",
                                         static_cast<int>(doLote), total - 2));
    const int64_t lotes = Inteiro(arquivo, 18, 6);
    if (lotes != 1)
        throw rtl::Exception(
            rtl::Format("O trailer de arquivo conta %d lotes; o retorno tem 1", static_cast<int>(lotes)));
    const int64_t registros = Inteiro(arquivo, 24, 6);
    if (registros != total)
        throw rtl::Exception(rtl::Format("O trailer de arquivo conta %d registros; o arquivo tem %d",
                                         static_cast<int>(registros), total));
}

bool retorno240(TgbCobranca& c, const rtl::TStringList& r) {
    const std::vector<std::string> linhas = LinhasRetorno(r, 240);
    c.Titulos()->Clear();
    const TLinha header{linhas[0], 1};
    if (!header.Tem(143, "2"))
        throw rtl::Exception(c.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
    if (!header.Tem(1, kCodigo))
        OutroBanco(kCodigo, kNome);
    if (!header.Tem(8, "0"))
        throw rtl::Exception(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
    if (linhas.size() < 2 || !TLinha{linhas[1], 2}.Tem(9, "T01"))
        throw rtl::Exception("Este não é um lote de retorno de cobrança");
    conferirRetorno240(linhas);
    TgbTitulo modelo(nullptr);
    modelo.Cedente->ContaBancaria->Banco->SetCodigo(kCodigo);
    TDestino destinoModelo{c, modelo};
    Ler(kHeaderRetorno240, header, destinoModelo);
    Ler(kLoteRetorno240, TLinha{linhas[1], 2}, destinoModelo);
    TgbTitulo titulo(nullptr);
    TDestino destino{c, titulo};
    // Between the batch header and the two trailers; segments other than T and U carry nothing read here.
    const size_t fim = linhas.size() >= 2 ? linhas.size() - 2 : 0;
    for (size_t i = 2; i < fim; ++i) {
        const TLinha l{linhas[i], static_cast<int>(i + 1)};
        if (!l.Tem(14, "T"))
            continue;
        titulo.Assign(modelo);
        Ler(kSegmentoT, l, destino);
        if (i + 1 < fim && TLinha{linhas[i + 1], 0}.Tem(14, "U")) {
            ++i;
            Ler(kSegmentoU, TLinha{linhas[i], static_cast<int>(i + 1)}, destino);
        }
        c.Titulos()->Add(&titulo);
    }
    return true;
}

bool retorno400(TgbCobranca& c, const rtl::TStringList& r) {
    const std::vector<std::string> linhas = LinhasRetorno(r, 400);
    c.Titulos()->Clear();
    const TLinha header{linhas[0], 1};
    if (!header.Tem(1, "02RETORNO01COBRANCA"))
        throw rtl::Exception(c.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
    if (!header.Tem(77, kCodigo))
        OutroBanco(kCodigo, kNome);
    ConferirRetorno400(linhas);
    TgbTitulo modelo(nullptr);
    modelo.Cedente->ContaBancaria->Banco->SetCodigo(kCodigo);
    TDestino destinoModelo{c, modelo};
    Ler(kHeaderRetorno400, header, destinoModelo);
    LerDetalhes400(c, linhas, modelo, kDetalheRetorno400);
    return true;
}

} // namespace

bool GerarRemessa104(TgbCobranca& Cobranca, rtl::TStringList& Remessa) {
    Remessa.Clear();
    switch (Cobranca.LayoutArquivo) {
    case laCNAB240:
        remessa240(Cobranca, Remessa);
        return true;
    case laCNAB400:
        remessa400(Cobranca, Remessa);
        return true;
    case laOutro:
        break;
    }
    return false;
}

bool LerRetorno104(TgbCobranca& Cobranca, const rtl::TStringList& Retorno) {
    if (Retorno.Count() == 0)
        throw rtl::Exception("O retorno está vazio. Não há dados para processar");
    const int tamanho = static_cast<int>(ParaLatin1(Retorno[0]).size());
    if (tamanho == 240) {
        Cobranca.LayoutArquivo = laCNAB240;
        return retorno240(Cobranca, Retorno);
    }
    if (tamanho == 400) {
        Cobranca.LayoutArquivo = laCNAB400;
        return retorno400(Cobranca, Retorno);
    }
    Cobranca.LayoutArquivo = laOutro;
    throw rtl::Exception(rtl::Format("Tamanho de registro inválido: %d", tamanho));
}

} // namespace cnab
