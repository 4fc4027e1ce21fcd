/*
 * Describes each record of a 400-position file as a table of fields and leaves the work on the
 * bytes to Escrever and Ler. For a remittance, GerarRemessaItau writes a header, one detail per
 * title and a trailer. For a return, LerRetornoItau checks the file first, reads the header into a
 * model title and then reads each detail over a copy of that model. The written tables must cover
 * every position without a gap, while the return tables name only the positions that are read.
 */
#include "slips/cnab/CnabItau.h"

#include "platform/rtl/SysUtils.h"
#include "slips/cnab/CnabComum.h"

namespace cnab {

namespace {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Searched by occurrence when a detail is written. Comando refuses a title whose occurrence is not
// listed, so a new kind of command needs an entry here.
constexpr TCodigo<O> kComandos[] = {
    {1, toRemessaRegistrar},          {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento}, {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},  {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},          {18, toRemessaCancelarInstrucaoProtesto},
    {47, toRemessaDispensarJuros},
};

// Several kinds may share a code, as the two kinds of edDuplicataServico share 8, so this table
// cannot be read backwards without ambiguity. A kind that is not listed is written as 99.
constexpr TCodigo<E> kEspeciesEscritas[] = {
    {1, edDuplicataMercantil},
    {1, edDuplicataMercantialIndicacao},
    {2, edNotaPromissoria},
    {2, edNotaPromissoriaRural},
    {3, edNotaSeguro},
    {4, edMensalidadeEscolar},
    {5, edRecibo},
    {6, edContrato},
    {7, edCosseguros},
    {8, edDuplicataServico},
    {8, edDuplicataServicoIndicacao},
    {9, edLetraCambio},
    {13, edNotaDebito},
};

// Holds one kind per code. A title sent as edDuplicataServicoIndicacao with code 8 therefore comes
// back as edDuplicataServico, and code 99, absent here, comes back as edOutros.
constexpr TCodigo<E> kEspeciesLidas[] = {
    {1, edDuplicataMercantil}, {2, edNotaPromissoria},  {3, edNotaSeguro},
    {4, edMensalidadeEscolar}, {5, edRecibo},           {6, edContrato},
    {7, edCosseguros},         {8, edDuplicataServico}, {9, edLetraCambio},
    {13, edNotaDebito},
};

// Each code appears once, so the order of the entries decides nothing. Many codes fold into one
// occurrence, for example 6 and 8 into toRetornoLiquidado, and the title does not keep which one
// it was. A code not listed, such as 10, is read as toRetornoOutrasOcorrencias.
constexpr TCodigo<O> kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidado},
    {9, toRetornoBaixado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {16, toRetornoComandoRecusado},
    {17, toRetornoComandoRecusado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {32, toRetornoProtestado},
    {34, toRetornoDespesasProtesto},
    {45, toRetornoDespesasProtesto},
    {35, toRetornoDespesasSustacaoProtesto},
    {46, toRetornoDespesasSustacaoProtesto},
    {26, toRetornoDebitoTarifas},
    {27, toRetornoDebitoTarifas},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoDebitoTarifas},
    {30, toRetornoDebitoTarifas},
    {33, toRetornoDebitoTarifas},
    {36, toRetornoDebitoTarifas},
    {37, toRetornoDebitoTarifas},
    {38, toRetornoDebitoTarifas},
    {39, toRetornoDebitoTarifas},
    {40, toRetornoDebitoTarifas},
    {41, toRetornoDebitoTarifas},
    {42, toRetornoDebitoTarifas},
    {43, toRetornoDebitoTarifas},
    {44, toRetornoDebitoTarifas},
    {48, toRetornoDebitoTarifas},
    {51, toRetornoDebitoTarifas},
    {52, toRetornoDebitoTarifas},
    {53, toRetornoDebitoTarifas},
    {54, toRetornoDebitoTarifas},
    {55, toRetornoDebitoTarifas},
    {56, toRetornoDebitoTarifas},
};

// Gives BancoDoTitulo the parameter the field tables pass, so that the header and the detail can
// both use it.
std::string banco(const TFonte& f) {
    return BancoDoTitulo(f.Titulo);
}

// Positions count from 1 and each field starts where the previous one ends: the first constant has
// 11 characters, so the next field is at 12. The account and holder come from the title passed
// with the record, which is the first one of the component.
constexpr TCampo kHeader[] = {
    Fixo(1, "01REMESSA01"),
    A(12, 15, "COBRANCA"),
    N(27, 4, Agencia),
    Fixo(31, "00"),
    N(33, 5, Conta),
    A(38, 1, DigitoConta),
    Brancos(39, 8),
    A(47, 30, [](const TFonte& f) { return f.Titulo.Cedente->Nome; }),
    N(77, 3, banco),
    A(80, 15, [](const TFonte& f) { return f.Titulo.Cedente->ContaBancaria->Banco->Nome(); }),
    Data6(95, [](const TFonte& f) { return f.Cobranca.DataArquivo; }),
    Brancos(101, 294),
    Fixo(395, "000001"),
};

// The last field starts at 395 and takes 6 positions, which closes the record at 400. A date of
// zero, such as DataDesconto on a title without discount, is written as six zeros. The postal code
// uses T to state its own side and filler: "01310" becomes "01310000". Changing the width of one
// field means moving all the fields after it.
constexpr TCampo kDetalhe[] = {
    Fixo(1, "1"),
    N(2, 2, [](const TFonte& f) { return Inscricao2(f.Titulo.Cedente->TipoInscricao); }),
    N(4, 14, [](const TFonte& f) { return f.Titulo.Cedente->NumeroCPFCGC; }),
    N(18, 4, Agencia),
    Fixo(22, "00"),
    N(24, 5, Conta),
    A(29, 1, DigitoConta),
    Brancos(30, 8),
    A(38, 25, SeuNumero),
    N(63, 8, [](const TFonte& f) { return f.Titulo.NossoNumero; }),
    Zeros(71, 13),
    N(84, 3, [](const TFonte& f) { return f.Titulo.Carteira; }),
    Brancos(87, 21),
    Fixo(108, "I"),
    N(109, 2, [](const TFonte& f) { return Comando(kComandos, f.Titulo); }),
    A(111, 10, [](const TFonte& f) { return f.Titulo.NumeroDocumento; }),
    Data6(121, [](const TFonte& f) { return f.Titulo.DataVencimento; }),
    Valor(127, 13, [](const TFonte& f) { return f.Titulo.ValorDocumento; }),
    N(140, 3, banco),
    Zeros(143, 5),
    N(148, 2, [](const TFonte& f) { return CodigoOu99(kEspeciesEscritas, f.Titulo.EspecieDocumento); }),
    A(150, 1, [](const TFonte& f) { return std::string(f.Titulo.AceiteDocumento == adSim ? "A" : "N"); }),
    Data6(151, [](const TFonte& f) { return f.Titulo.DataDocumento; }),
    Brancos(157, 4),
    Valor(161, 13, [](const TFonte& f) { return f.Titulo.ValorMoraJuros; }),
    Data6(174, [](const TFonte& f) { return f.Titulo.DataDesconto; }),
    Valor(180, 13, [](const TFonte& f) { return f.Titulo.ValorDesconto; }),
    Valor(193, 13, [](const TFonte& f) { return f.Titulo.ValorIOF; }),
    Valor(206, 13, [](const TFonte& f) { return f.Titulo.ValorAbatimento; }),
    N(219, 2, [](const TFonte& f) { return Inscricao2(f.Titulo.Sacado->TipoInscricao); }),
    N(221, 14, [](const TFonte& f) { return f.Titulo.Sacado->NumeroCPFCGC; }),
    A(235, 30, [](const TFonte& f) { return f.Titulo.Sacado->Nome; }),
    Brancos(265, 10),
    A(275, 40, [](const TFonte& f) { return EnderecoSacado(f.Titulo); }),
    A(315, 12, [](const TFonte& f) { return f.Titulo.Sacado->Endereco->Bairro; }),
    T(327, 8, true, '0', CEPSacado),
    A(335, 15, [](const TFonte& f) { return f.Titulo.Sacado->Endereco->Cidade; }),
    T(350, 2, false, ' ', EstadoSacado),
    Brancos(352, 43),
    N(395, 6, Linha),
};

// Carries no totals. Its own line number at 395 equals the number of records: three titles give
// 000005.
constexpr TCampo kTrailer[] = {
    Fixo(1, "9"),
    Brancos(2, 393),
    N(395, 6, Linha),
};

// A code that is not known, blanks included, gives tiOutro and does not stop the reading.
void cedenteLido(TDestino& d, const std::string& v) {
    d.Titulo.Cedente->TipoInscricao = InscricaoLida(v);
}

// The holder's name goes to the model title and reaches each detail through the copy. The file's
// date and number go to the component itself.
constexpr TCampoLido kHeaderRetorno[] = {
    LerTexto(
        47, 30, [](TDestino& d, const std::string& v) { d.Titulo.Cedente->Nome = v; }, true),
    LerData(95, 6, [](TDestino& d, rtl::TDateTime v) { d.Cobranca.DataArquivo = v; }),
    LerInteiro(109, 5, [](TDestino& d, int64_t v) { d.Cobranca.NumeroArquivo = static_cast<int>(v); }),
};

// Positions differ from those of the remittance: the document's value is read at 153 but written
// at 127. A change in kDetalhe must not be carried over here unchecked.
constexpr TCampoLido kDetalheRetorno[] = {
    LerTexto(2, 2, cedenteLido),
    LerTexto(4, 14, [](TDestino& d, const std::string& v) { d.Titulo.Cedente->NumeroCPFCGC = v; }),
    LerTexto(18, 4,
             [](TDestino& d, const std::string& v) { d.Titulo.Cedente->ContaBancaria->CodigoAgencia = v; }),
    LerTexto(24, 5,
             [](TDestino& d, const std::string& v) {
                 // The account number also serves as the holder's code, and its digit as that
                 // code's digit, so both pairs of fields hold the same text after reading.
                 d.Titulo.Cedente->ContaBancaria->NumeroConta = v;
                 d.Titulo.Cedente->CodigoCedente = v;
             }),
    LerTexto(29, 1,
             [](TDestino& d, const std::string& v) {
                 d.Titulo.Cedente->ContaBancaria->DigitoConta = v;
                 d.Titulo.Cedente->DigitoCodigoCedente = v;
             }),
    LerTexto(38, 25, [](TDestino& d, const std::string& v) { d.Titulo.SeuNumero = v; }),
    LerTexto(63, 8, [](TDestino& d, const std::string& v) { d.Titulo.NossoNumero = v; }),
    LerTexto(83, 3, [](TDestino& d, const std::string& v) { d.Titulo.Carteira = v; }),
    LerInteiro(109, 2,
               [](TDestino& d, int64_t v) {
                   // Two digits give 0 to 99, so the narrowing to int loses nothing.
                   d.Titulo.TipoOcorrencia =
                       Procurar<O>(kOcorrencias, static_cast<int>(v), toRetornoOutrasOcorrencias);
               }),
    LerCentavos(153, 13, [](TDestino& d, rtl::Currency v) { d.Titulo.ValorDocumento = v; }),
    LerTexto(174, 2,
             [](TDestino& d, const std::string& v) {
                 // Read as text because this field may be blank or hold no number: that gives
                 // edOutros, whereas an integer field would raise and stop the whole file.
                 int64_t codigo = -1;
                 d.Titulo.EspecieDocumento =
                     rtl::TryStrToInt(v, codigo)
                         ? Procurar<E>(kEspeciesLidas, static_cast<int>(codigo), edOutros)
                         : edOutros;
             }),
    LerCentavos(176, 13, [](TDestino& d, rtl::Currency v) { d.Titulo.ValorDespesaCobranca = v; }),
    LerCentavos(215, 13, [](TDestino& d, rtl::Currency v) { d.Titulo.ValorIOF = v; }),
    LerCentavos(228, 13, [](TDestino& d, rtl::Currency v) { d.Titulo.ValorAbatimento = v; }),
    LerCentavos(241, 13, [](TDestino& d, rtl::Currency v) { d.Titulo.ValorDesconto = v; }),
    LerCentavos(267, 13, [](TDestino& d, rtl::Currency v) { d.Titulo.ValorMoraJuros = v; }),
    LerCentavos(280, 13, [](TDestino& d, rtl::Currency v) { d.Titulo.ValorOutrosCreditos = v; }),
    LerData(
        296, 6, [](TDestino& d, rtl::TDateTime v) { d.Titulo.DataCredito = v; }, true),
    LerTexto(325, 30,
             [](TDestino& d, const std::string& v) {
                 // No field of this table reads the payer's inscription, so its kind is set to
                 // tiOutro here.
                 d.Titulo.Sacado->Nome = v;
                 d.Titulo.Sacado->TipoInscricao = tiOutro;
             }),
};

} // namespace

// Needs at least one title, since the header and trailer are built from the first. An exception on
// the way leaves in Remessa the lines written so far, so the list is complete only when the call
// returns.
bool GerarRemessaItau(const std::string& Codigo, const std::string& Nome, TgbCobranca& Cobranca,
                      rtl::TStringList& Remessa) {
    Remessa.Clear();
    const TgbTituloList& titulos = *Cobranca.Titulos();
    std::string l;
    // The line number is taken before the line is added: the header gets 1, the first title 2. The
    // buffer l is shared by all the calls, as Escrever clears it.
    auto escrever = [&](const TRegistro& reg, const TgbTitulo& t, int indice) {
        Escrever(reg, TFonte{Cobranca, t, indice, Remessa.Count() + 1}, l);
        Remessa.Add(l);
    };
    escrever({"header", 400, kHeader}, *titulos.GetItem(0), 0);
    for (int i = 0; i < titulos.Count(); ++i) {
        const TgbTitulo& t = *titulos.GetItem(i);
        // The title's code is padded to three digits before the comparison, so Codigo must be
        // passed with three digits too.
        if (BancoDoTitulo(t) != Codigo)
            throw rtl::Exception(rtl::Format("Titulo não pertence ao banco %s - %s", Codigo, Nome));
        escrever({"detalhe", 400, kDetalhe}, t, i);
    }
    // The trailer's fields use only the line number. The title and index merely complete the
    // source that Escrever takes.
    escrever({"trailer", 400, kTrailer}, *titulos.GetItem(0), 0);
    return true;
}

bool LerRetornoItau(const std::string& Codigo, const std::string& Nome, TgbCobranca& Cobranca,
                    const rtl::TStringList& Retorno) {
    // Runs before the list is cleared: an empty return, or one with a line of the wrong length,
    // leaves the component's titles as they were. Later refusals find the list already cleared.
    const std::vector<std::string> linhas = LinhasRetorno(Retorno, 400);
    Cobranca.Titulos()->Clear();
    const TLinha header{linhas[0], 1};
    // The kind of file is tested before the bank, and the bank before the numbering, so the
    // message names the most basic mismatch.
    if (!header.Tem(1, "02RETORNO01COBRANCA"))
        throw rtl::Exception(Cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança");
    if (!header.Tem(77, Codigo))
        OutroBanco(Codigo, Nome);
    // Comes before the details are read, so a file cut short adds no title.
    ConferirRetorno400(linhas);
    TgbTitulo modelo(nullptr);
    // The bank's code is not among the fields read from the details, so they take it from the
    // model.
    modelo.Cedente->ContaBancaria->Banco->SetCodigo(Codigo);
    TDestino destino{Cobranca, modelo};
    // Must precede the details: each one starts as a copy of the model, and what the header sets
    // later would not reach it.
    Ler(kHeaderRetorno, header, destino);
    LerDetalhes400(Cobranca, linhas, modelo, kDetalheRetorno);
    return true;
}

} // namespace cnab
