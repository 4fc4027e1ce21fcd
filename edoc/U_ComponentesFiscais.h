#pragma once
// Set-up of the fiscal components for a company (the parameters carregarParametrosEdoc kept last) or, for
// CT-e and MDF-e, for a carrier: configuration file, issuer, state, certificate and its password, logo.
#include <cstdint>
#include <memory>

#include "platform/fiscal/spdComponentes.h"

void configurarComponenteNFe(fiscal::TspdNFe& componente);
void configurarComponenteCTe(fiscal::TspdCTe& componente, int32_t transportadora);
void configurarComponenteMDFe(fiscal::TspdMDFe& componente, int32_t transportadora);
void configurarComponenteNFCe(fiscal::TspdNFCe& componente);
// A new component configured for the company, whose parameters are then the kept ones.
std::unique_ptr<fiscal::TspdNFe> criarComponenteNFe(int32_t empresa);
std::unique_ptr<fiscal::TspdNFCe> criarComponenteNFCe(int32_t empresa);
// The DANFE printout of the export routine through the company's NF-e component.
void RegistraComponenteDanfeNFe();

namespace TextosComponentes {
inline constexpr const char* kSemCaminhoCertificado =
    "Atenção! Caminho do Certificado não Informado no Cadastro de Entidades - Transportadora - Aba "
    "Documentos "
    "Eletrônicos - Configurações";
inline constexpr const char* kSemSenhaCertificado =
    "Atenção! Senha do Certificado não Informada no Cadastro de Entidades - Transportadora - Aba Documentos "
    "Eletrônicos - Configurações";
inline constexpr const char* kSemIniCTe =
    "Atenção! Caminho INI CT-e  não Informado no Cadastro de Entidades - Transportadora - Aba Documentos "
    "Eletrônicos - Configurações";
inline constexpr const char* kSemIniMDFe =
    "Atenção! Caminho INI MDF-e  não Informado no Cadastro de Entidades - Transportadora - Aba Documentos "
    "Eletrônicos - Configurações";
} // namespace TextosComponentes
