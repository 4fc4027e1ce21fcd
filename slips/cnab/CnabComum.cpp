/*
 * Prepares the pieces that bank layouts put into their fields and brings a return file into
 * checked lines. For a return, LinhasRetorno has to run first: it guarantees at least one line and
 * a fixed length, which ConferirRetorno400 and LerDetalhes400 then index directly.
 * ConferirRetorno400 proves that the records are complete and in order, and LerDetalhes400 turns
 * the detail records into titles. Input that does not fit is refused with an exception, not with a
 * result value.
 */
#include "slips/cnab/CnabComum.h"

#include "platform/rtl/SysUtils.h"

namespace cnab {

std::string Inscricao2(TTipoInscricao Tipo) {
    return Tipo == tiPessoaFisica ? "01" : Tipo == tiPessoaJuridica ? "02" : "03";
}

TTipoInscricao InscricaoLida(const std::string& Codigo) {
    if (Codigo == "01" || Codigo == "1")
        return tiPessoaFisica;
    if (Codigo == "02" || Codigo == "2")
        return tiPessoaJuridica;
    return tiOutro;
}

std::string EnderecoSacado(const TgbTitulo& Titulo) {
    // The title needs a payer with an address. An empty part still leaves its blank: "Rua A", ""
    // and "Casa" give two blanks in between.
    const TgbEndereco& e = *Titulo.Sacado->Endereco;
    return e.Rua + " " + e.Numero + " " + e.Complemento;
}

std::string CEPSacado(const TFonte& f) {
    return f.Titulo.Sacado->Endereco->CEP;
}

std::string EstadoSacado(const TFonte& f) {
    return f.Titulo.Sacado->Endereco->Estado;
}

std::string BancoDoTitulo(const TgbTitulo& Titulo) {
    return Formatar(Titulo.Cedente->ContaBancaria->Banco->Codigo(), 3, false, '0');
}

std::string CodigoOu99(std::span<const TCodigo<TEspecieDocumento>> Tabela, TEspecieDocumento Especie) {
    std::string c = CodigoDe(Tabela, Especie);
    return c.empty() ? "99" : c;
}

void OcorrenciaInvalida(const TgbTitulo& Titulo) {
    throw rtl::Exception(rtl::Format("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                                     Titulo.NossoNumero, Titulo.SeuNumero));
}

std::string Comando(std::span<const TCodigo<TTipoOcorrencia>> Tabela, const TgbTitulo& Titulo) {
    std::string c = CodigoDe(Tabela, Titulo.TipoOcorrencia);
    // An empty code means the table has no command for this occurrence. OcorrenciaInvalida does
    // not return, so the line below sees only real codes.
    if (c.empty())
        OcorrenciaInvalida(Titulo);
    return c;
}

std::vector<std::string> LinhasRetorno(const rtl::TStringList& Retorno, int Tamanho) {
    if (Retorno.Count() == 0)
        throw rtl::Exception("O retorno está vazio. Não há dados para processar");
    // Empty lines after the last record are an ending some banks add, not records.
    int n = Retorno.Count();
    // The first line stays even when empty, so the length check refuses it and callers get at
    // least one line. An empty line between records is not dropped either and fails that check.
    while (n > 1 && Retorno[n - 1].empty())
        --n;
    std::vector<std::string> linhas;
    linhas.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Converted before measuring, because "ç" takes two bytes in UTF-8 but one position in the
        // record.
        std::string l = ParaLatin1(Retorno[i]);
        if (static_cast<int>(l.size()) != Tamanho)
            throw rtl::Exception(rtl::Format("A linha %d do retorno tem %d posições; o registro tem %d",
                                             i + 1, static_cast<int>(l.size()), Tamanho));
        linhas.push_back(std::move(l));
    }
    return linhas;
}

void ConferirRetorno400(const std::vector<std::string>& Linhas) {
    const int total = static_cast<int>(Linhas.size());
    const TLinha trailer{Linhas.back(), total};
    if (!trailer.Tem(1, "9"))
        throw rtl::Exception(
            rtl::Format("O retorno termina sem o registro trailer: a linha %d não é um trailer", total));
    for (int i = 0; i + 1 < total; ++i) {
        const int64_t numero = Inteiro(TLinha{Linhas[static_cast<size_t>(i)], i + 1}, 395, 6);
        if (numero != i + 1)
            throw rtl::Exception(
                rtl::Format("A linha %d do retorno traz o registro número %d; esperava-se o registro %d",
                            i + 1, static_cast<int>(numero), i + 1));
    }
    const int64_t contados = Inteiro(trailer, 395, 6);
    if (contados != total)
        throw rtl::Exception(rtl::Format("O trailer do retorno conta %d registros; o arquivo tem %d",
                                         static_cast<int>(contados), total));
}

void OutroBanco(const std::string& Codigo, const std::string& Nome) {
    throw rtl::Exception(rtl::Format("Este não é um retorno de cobrança do banco %s - %s", Codigo, Nome));
}

void LerDetalhes400(TgbCobranca& Cobranca, const std::vector<std::string>& Linhas, const TgbTitulo& Modelo,
                    std::span<const TCampoLido> Campos) {
    TgbTitulo titulo(nullptr);
    TDestino destino{Cobranca, titulo};
    // With five lines, i runs from 1 to 3. Adding to i instead of subtracting from the unsigned
    // size avoids a wrap on an empty vector.
    for (size_t i = 1; i + 1 < Linhas.size(); ++i) {
        if (Linhas[i][0] != '1')
            continue;
        // The same object serves all lines, so this also clears what the previous line set.
        titulo.Assign(Modelo);
        Ler(Campos, TLinha{Linhas[i], static_cast<int>(i + 1)}, destino);
        Cobranca.Titulos()->Add(&titulo);
    }
}

} // namespace cnab
