inherited F_Copia_Config_Boleto: TF_Copia_Config_Boleto
  Width = 480
  Height = 200
  Caption = 'Copiar Configuração do Boleto de um Banco para Outro'
  object Q_ExecCopia: TQuery
    DatabaseName = 'Data_Base'
  end
  object lblBancoOrigem: TLabel
    Left = 8
    Top = 56
    Width = 100
    Height = 14
    Caption = 'Banco Origem'
  end
  object L_BancoOrigem: TLabel
    Left = 112
    Top = 56
    Width = 340
    Height = 14
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object lblTipoCodBarOrigem: TLabel
    Left = 8
    Top = 80
    Width = 100
    Height = 14
    Caption = 'Tipo CodBar'
  end
  object L_TipoCodBarOrigem: TLabel
    Left = 112
    Top = 80
    Width = 340
    Height = 14
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object lblBancoDestino: TLabel
    Left = 8
    Top = 108
    Width = 100
    Height = 14
    Caption = 'Banco Destino'
  end
  object edtBanco: TNumEdit
    Left = 112
    Top = 104
    Width = 60
    Height = 21
    Decimals = 0
  end
  object b_banco: TSpeedButton
    Left = 176
    Top = 104
    Width = 23
    Height = 22
    Hint = 'Pesquisa Banco'
    ShowHint = True
    Flat = True
  end
  object L_NomeBancoDestino: TLabel
    Left = 208
    Top = 108
    Width = 250
    Height = 14
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
end
