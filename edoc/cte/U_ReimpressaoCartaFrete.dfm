object F_ReimpressaoCartaFrete: TF_ReimpressaoCartaFrete
  Width = 420
  Height = 150
  Caption = 'Reimpressão de Carta frete'
  Position = poScreenCenter
  BorderStyle = bsDialog
  object lblMensagem: TLabel
    Left = 8
    Top = 12
    Width = 396
    Height = 40
    Caption = ''
    WordWrap = True
  end
  object chkModoRascunho: TCheckBox
    Left = 8
    Top = 100
    Width = 300
    Height = 17
    Caption = 'Modo Rascunho.'
    Checked = True
  end
  object btnSim: TButton
    Left = 236
    Top = 60
    Width = 80
    Height = 25
    Caption = '&Sim'
  end
  object btnNao: TButton
    Left = 324
    Top = 60
    Width = 80
    Height = 25
    Caption = '&Não'
  end
end
