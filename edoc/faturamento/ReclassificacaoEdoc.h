#pragma once
// The reclassification webhook of a load list, through the integrations' contract.
#include <string>

// Tells the reclassification webhook about a load list (operation "D": its invoicing was undone), when the
// list has items from stock batches and the integration has the resource; raises on failure.
void enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao, const std::string& AOperacao);
// Some order item of the load list is bound to a stock batch.
bool romaneioPossuiItemLote(double sequencial_romaneio);
