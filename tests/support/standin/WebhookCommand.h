#pragma once
// notas-standin webhook: the webhook receiver.
int RunWebhookStandin(int argc, char** argv);
