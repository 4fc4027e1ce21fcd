object F_Relatorio_Default: TF_Relatorio_Default
  object QRBand2: TQRBand
    BandType = rbPageHeader
    Height = 64
    object QRImage1: TQRImage
      Left = 0
      Top = 0
      Width = 120
      Height = 52
    end
    object QRLabel1: TQRLabel
      Left = 200
      Top = 14
      Width = 518.1102362204725
      Height = 24
      Alignment = taRightJustify
      Caption = 'Título do Relatório'
      Font.Size = 14
      Font.Style = [fsBold]
    end
    object QRShape1: TQRShape
      Left = 0
      Top = 54
      Width = 718.1102362204725
      Height = 8
      Shape = qrsHorLine
    end
  end
  object QRBand4: TQRBand
    BandType = rbPageFooter
    Height = 28
    object QRShape2: TQRShape
      Left = 0
      Top = 0
      Width = 718.1102362204725
      Height = 6
      Shape = qrsHorLine
    end
    object QRLabel4: TQRLabel
      Left = 0
      Top = 8
      Width = 200
      Height = 17
      Caption = 'DURNA - Sistemas Corporativos'
    end
    object QRLabel5: TQRLabel
      Left = 330
      Top = 8
      Width = 50
      Height = 17
      Caption = 'Emissão:'
    end
    object QRSysData1: TQRSysData
      Left = 382
      Top = 8
      Width = 120
      Height = 17
      Data = qrsDateTime
    end
    object QRLabel6: TQRLabel
      Left = 600
      Top = 8
      Width = 45
      Height = 17
      Caption = 'Página:'
    end
    object QRSysData2: TQRSysData
      Left = 648
      Top = 8
      Width = 60
      Height = 17
      Data = qrsPageNumber
    end
  end
end
