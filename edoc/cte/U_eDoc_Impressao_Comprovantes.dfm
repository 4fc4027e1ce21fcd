object F_eDoc_Impressao_Comprovantes: TF_eDoc_Impressao_Comprovantes
  Width = 320
  Height = 200
  Caption = 'Impressão de Comprovantes'
  Position = poScreenCenter
  BorderStyle = bsDialog
  object cbxComprovanteEntrega: TCheckBox
    Left = 16
    Top = 16
    Width = 240
    Height = 17
    Caption = 'Comprovante de Entrega'
  end
  object cbxRelacaoCanhotos: TCheckBox
    Left = 16
    Top = 40
    Width = 240
    Height = 17
    Caption = 'Relação de Canhotos'
  end
  object cbxControleCanhoto: TCheckBox
    Left = 16
    Top = 64
    Width = 240
    Height = 17
    Caption = 'Controle de Canhotos'
  end
  object cbxRomaneioExpedicao: TCheckBox
    Left = 16
    Top = 88
    Width = 240
    Height = 17
    Caption = 'Romaneio de Expedição'
  end
  object btnImprime: TButton
    Left = 16
    Top = 124
    Width = 88
    Height = 25
    Caption = '&Imprime'
  end
  object btnVisualiza: TButton
    Left = 112
    Top = 124
    Width = 88
    Height = 25
    Caption = '&Visualiza'
  end
  object btnSair: TButton
    Left = 208
    Top = 124
    Width = 88
    Height = 25
    Caption = '&Sair'
  end
end
