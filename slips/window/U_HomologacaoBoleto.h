#pragma once
// The fingerprint of an account's slip settings while the bank homologates its slips, and the settings
// that changed once the account is homologated.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"
#include "slips/window/U_LinhaBoleto.h"

inline constexpr int kCamposChaveHomologacao = 58;

// What the key is built from: the slip query's row and what the mapping left for it.
struct TDadosChaveHomologacao {
    TLinhaBoleto Titulo;
    rtl::Variant ImprimeComprovanteEntrega; // of the financial parameters
    rtl::Variant DescontoAbatimentoBoleto;  // of the company's parameters
    std::string Observacao, PostoAgencia, DadosAgenciaBoleto;
};

struct TDivergenciaHomologacao {
    std::string Campo, ValorAntigo, ValorNovo;
};

// The label a divergence of each of the 58 fields stores.
const std::vector<std::string>& RotulosChaveHomologacao();

// The 58 values joined by "|"; a "|" or "\" inside a value is escaped with "\" so that no value can
// move the fields after it.
std::string montarChaveHomologacaoBoleto(const TDadosChaveHomologacao& Dados);
// The fields of a key, line breaks left out; an empty key has none.
std::vector<std::string> SepararChaveHomologacao(const std::string& Chave);
// Each field that changed, or one divergence of the field count.
std::vector<TDivergenciaHomologacao> CompararChavesHomologacao(const std::string& Antiga,
                                                               const std::string& Nova);

inline constexpr const char* kDivergenciaQuantidade =
    "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE";

enum class THomologacaoSituacao {
    SemHomologacao, // no homologation row for the account and species
    EmHomologacao,  // the key was recorded
    Homologada,     // compared; the divergences, if any, are recorded
};

// The account whose homologation a title's slip is checked against: its correspondent account, if any.
double ContaCorrenteHomologacao(const TLinhaBoleto& Titulo);

// The check for one title: records the key while the account is in homologation, else records the
// divergences of this title (replacing the earlier ones of the same account, species and title).
THomologacaoSituacao validarHomologacaoBoleto(const TDadosChaveHomologacao& Dados);
// Whether the check left divergences for the title's account and species.
bool existemDivergenciasHomologacao(double SequencialContaCorrente, double IdEspecieCobranca,
                                    double SequencialTituloReceber);
