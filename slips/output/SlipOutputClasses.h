#pragma once
// Start-up of the slip output: the folder of supplied bank logos from the installation's settings.

void RegisterSlipOutput();
